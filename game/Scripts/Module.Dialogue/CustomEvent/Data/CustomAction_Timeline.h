#pragma once

#include "platform/text/TypewriterAction.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

/// Inline timeline marker: does nothing itself (the "timeline" message schedules timelines); kept so
/// that texts written with it type on.
/// It is done at once, so typing goes straight on.
class CustomAction_Timeline : public Engine::Text::TypewriterAction {
public:
    Tasks::Task<void> DoAction(const Engine::Text::TypewriterMessage& call,
                               Engine::Text::Typewriter& typewriter) const override;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
