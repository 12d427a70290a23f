/*
 * Carries out dialogue events by key, along two paths. Sounds and camera effects are handled here,
 * through the resource holder's table and the puzzle's EffectHandler. Enable and animation events
 * are passed on to the receivers found in the scene, which decide for themselves whether the key
 * is theirs. A missing holder, effect handler or key leaves the event without effect, so the
 * dialogue goes on regardless.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"

#include <charconv>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueResourceHolder.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetAnim.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetEnable.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::CustomEvent {

ENGINE_REGISTER(DialogueEventHandler);

namespace {
// Exists for its initialiser: ResetAtStartup runs during static initialisation, and nothing reads
// the stored result.
[[maybe_unused]] const bool Reset = DialogueEventHandler::ResetAtStartup();
}

void DialogueEventHandler::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("resourceHolder", resourceHolder);
    r.Method("PlaySFX", &DialogueEventHandler::PlaySFX);
}

float DialogueEventHandler::ParseFloatOrDefault(std::span<const std::string> param, int index,
                                                float defaultValue) {
    if (index < 0 || index >= static_cast<int>(param.size()))
        return defaultValue;
    // The index has been checked above, negative values included, so the cast to an unsigned type
    // cannot wrap.
    const std::string& text = param[static_cast<std::size_t>(index)];
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a leading minus but no plus, so a plus is stepped over first: "+1.5" reads
    // as 1.5.
    if (begin != end && *begin == '+')
        ++begin;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "1.5s" stops at the "s" and gives the default instead of
    // 1.5.
    return ec == std::errc() && ptr == end && begin != end ? value : defaultValue;
}

void DialogueEventHandler::PlaySFX(const std::string& key) {
    ::Tovrin::Module::Dialogue::Component::DialogueResourceHolder* holder = resourceHolder.Get();
    if (!holder)
        return;
    // Two checks are needed: Find gives null for an unknown key, and a known key may hold a null
    // sound.
    if (const auto* const* sfx = holder->Sfx().Find(key); sfx && *sfx)
        (*sfx)->PlayOneShot();
}

void DialogueEventHandler::PlayCamEffect(const std::string& key, std::span<const std::string> param) {
    if (key == "shake") {
        const float x = ParseFloatOrDefault(param, 0, 0.0f);
        const float y = ParseFloatOrDefault(param, 1, 0.0f);
        // Read as a float and cut towards zero, so "12.7" becomes 12.
        const int vibrato = static_cast<int>(ParseFloatOrDefault(param, 2, 30.0f));
        const float duration = ParseFloatOrDefault(param, 3, 0.0f);
        Core::Puzzle::Playback::Effect::EffectHandler* effects = nullptr;
        if (Core::Puzzle::Playback::Effect::EffectHandler::TryGetInstance(effects))
            effects->ShakeCamera(x, y, vibrato, duration);
    } else if (key == "zoom") {
        // Read as authored, but left without effect: a zoom from a line would fight the level's own
        // camera framing, and no dialogue of ours asks for one.
        [[maybe_unused]] const float size = ParseFloatOrDefault(param, 0, 1.0f);
        [[maybe_unused]] const float duration = ParseFloatOrDefault(param, 1, 0.5f);
    }
}

void DialogueEventHandler::SetEnable(const std::string& key, float delay, bool enable) {
    // Each receiver found gets the call and compares the key itself, so one event can switch
    // several objects.
    for (auto* receiver : Engine::FindObjectsOfType<
             ::Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_SetEnable>())
        receiver->Play(key, delay, enable);
}

void DialogueEventHandler::SetAnim(const std::string& key, float delay) {
    for (auto* receiver : Engine::FindObjectsOfType<
             ::Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_SetAnim>())
        receiver->Play(key, delay);
}

} // namespace Tovrin::Module::Dialogue::CustomEvent
