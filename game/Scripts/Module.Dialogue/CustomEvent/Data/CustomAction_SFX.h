#pragma once

#include "platform/text/TypewriterAction.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

/// Inline sound: {act:<tag>|name} plays the dialogue's effect of that name once.
/// It is done at once, so typing goes straight on.
class CustomAction_SFX : public Engine::Text::TypewriterAction {
public:
    Tasks::Task<void> DoAction(const Engine::Text::TypewriterMessage& call,
                               Engine::Text::Typewriter& typewriter) const override;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
