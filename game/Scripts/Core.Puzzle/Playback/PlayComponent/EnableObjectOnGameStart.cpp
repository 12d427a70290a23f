/*
 * Waits for the game-start event while enabled, then activates the listed objects.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/EnableObjectOnGameStart.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(EnableObjectOnGameStart);

void EnableObjectOnGameStart::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("onGameStart", onGameStart);
    r.Field("objectsToEnable", objectsToEnable);
    // Registered by name too, so scene data can trigger the same activation without the event.
    r.Method("OnGameStart", &EnableObjectOnGameStart::OnGameStart);
}

void EnableObjectOnGameStart::OnEnable() {
    if (onGameStart)
        startSub_ = onGameStart->AddListener(*this, [this] { OnGameStart(); });
}

void EnableObjectOnGameStart::OnDisable() {
    startSub_.Reset();
}

void EnableObjectOnGameStart::OnGameStart() {
    // Empty references are skipped, so one missing object does not stop the rest.
    for (const auto& object : objectsToEnable)
        if (auto* o = object.Get())
            o->SetActive(true);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
