/*
 * Turns a gain at some position into a heart taken from the pool, placed there and switched on. A
 * world position goes through screen space into the canvas's local space and then on to
 * OnGainCanvasPos, while OnGainAbsPos sets the transform's position with no conversion. The
 * heart's flight is run by its own component once it is active.
 */
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyHandler.h"

#include "framework/Runtime/Utility/Pooling/SimplePool_RectTransform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tovrin::Core::DuredeHouse::HintEnergy {

ENGINE_REGISTER(HintEnergyHandler);

void HintEnergyHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cam", cam);
    r.Field("canvas", canvas);
    r.Field("pool", pool);
}

void HintEnergyHandler::Awake() {
    instance_ = this;
}

// Null when there is no pool or it holds nothing; both callers then drop the gain without a heart.
Engine::GameObject* HintEnergyHandler::NextHeart() const {
    if (!pool || pool->objects.empty())
        return nullptr;
    auto* heart = pool->GetDisabled();
    return heart ? heart->GetGameObject() : nullptr;
}

void HintEnergyHandler::OnGainWorldPos(Engine::Vector3 pos) {
    if (!cam || !canvas)
        return;
    const Engine::Vector2 screen = Engine::UI::RectTransformUtility::WorldToScreenPoint(cam.Get(), pos);
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(canvas->GetTransform());
    Engine::Vector2 local;
    // Two cameras are involved: cam projects the world point to the screen, and the canvas's own
    // camera maps it into the canvas. If either the rect or the mapping fails, no heart is
    // spawned.
    if (!rect || !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, screen, canvas->WorldCamera(), local))
        return;
    OnGainCanvasPos(local);
}

void HintEnergyHandler::OnGainCanvasPos(Engine::Vector2 pos) {
    auto* heart = NextHeart();
    if (!heart)
        return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(heart->GetTransform()))
        rect->SetAnchoredPosition(pos);
    // Switched on only after it is placed, because HeartParticle reads the anchored position in
    // OnEnable to work out its rise.
    heart->SetActive(true);
}

void HintEnergyHandler::OnGainAbsPos(Engine::Vector3 pos) {
    auto* heart = NextHeart();
    if (!heart)
        return;
    heart->GetTransform()->SetPosition(pos);
    heart->SetActive(true);
}

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
