#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "platform/engine/Ref.h"

namespace Tovrin::Module::Dialogue::Component {
class DialogueResourceHolder;
}

namespace Tovrin::Module::Dialogue::CustomEvent {

/// Turns the dialogue's inline events into scene effects: a sound by name, a camera effect, switching
/// objects and starting skeletal animations on the receivers that carry the event's key. Receivers are
/// found in the loaded scenes at the moment of the event; inactive ones do not answer.
class DialogueEventHandler : public Brasko::Core::MonoSingleton<DialogueEventHandler> {
public:
    /// The effect named `key` plays once; nothing when the table has no such name.
    void PlaySFX(const std::string& key);
    /// "shake" (x, y, vibrato, duration; defaults 0, 0, 30, 0) shakes the puzzle camera; "zoom" (size,
    /// duration; defaults 1 and 0.5) is read and changes nothing; other keys do nothing.
    void PlayCamEffect(const std::string& key, std::span<const std::string> param);
    /// `param[index]` as a decimal number; `defaultValue` past the end or for text that is not one.
    static float ParseFloatOrDefault(std::span<const std::string> param, int index, float defaultValue);
    void SetEnable(const std::string& key, float delay, bool enable);
    void SetAnim(const std::string& key, float delay);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<::Tovrin::Module::Dialogue::Component::DialogueResourceHolder> resourceHolder;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent
