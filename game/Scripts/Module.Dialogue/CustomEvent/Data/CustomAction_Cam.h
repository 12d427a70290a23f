#pragma once

#include "platform/text/TypewriterAction.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

/// Inline camera effect: {act:<tag>|shake|x|y|vibrato|duration} passes its first parameter as the
/// effect's key and the rest as its numbers.
/// It is done at once, so typing goes straight on.
class CustomAction_Cam : public Engine::Text::TypewriterAction {
public:
    Tasks::Task<void> DoAction(const Engine::Text::TypewriterMessage& call,
                               Engine::Text::Typewriter& typewriter) const override;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
