#pragma once

#include <string>

#include "platform/engine/Asset.h"
#include "platform/tasks/Task.h"
#include "platform/text/TypewriterMessage.h"

namespace Engine::Text {

class Typewriter;

/// An action that a typed text can run inline ({act:tag|params}): a data asset registered with a
/// typewriter (its `actions` list) under its `tag`. Typing waits until the returned task is done; an
/// action that finishes at once lets typing go straight on.
class TypewriterAction : public Asset {
public:
    const std::string& Tag() const { return tag; }
    /// Runs the action for `call` (its tag and parameters, and where typing stood).
    virtual Tasks::Task<void> DoAction(const TypewriterMessage& call, Typewriter& typewriter) const = 0;

    void Reflect(Reflector& r) override;

    std::string tag;
};

} // namespace Engine::Text
