/*
 * Three engine callbacks lead to one Apply, and `updateMode` lets just one of them through, so the
 * offset is applied at a single point of the frame.
 */
#include "framework/Runtime/Utility/SimpleSpriteScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleSpriteScroller);

namespace {
// Keeps the fractional part, counted upwards: 1.25 gives 0.25 and -0.25 gives 0.75. A tiny
// negative value can round to exactly 1, so the upper end is included.
float Wrap(float v) {
    return std::clamp(v - std::floor(v), 0.0f, 1.0f);
}
} // namespace

void SimpleSpriteScroller::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("offset", offset);
    r.Field("updateMode", updateMode);
    r.Field("renderMode", renderMode);
}

void SimpleSpriteScroller::Awake() {
    _render = GetComponent<Engine::MeshRenderer>();
    _mat = _render ? _render->GetMaterial() : nullptr;
}

void SimpleSpriteScroller::Update() {
    if (updateMode == UpdateMode::EachFrame)
        Apply();
}

void SimpleSpriteScroller::LateUpdate() {
    if (updateMode == UpdateMode::LateInFrame)
        Apply();
}

void SimpleSpriteScroller::FixedUpdate() {
    if (updateMode == UpdateMode::PhysicsStep)
        Apply();
}

void SimpleSpriteScroller::Apply() {
    // The wrapped value is written back even without a renderer, so `offset` itself stays in
    // range.
    offset = {Wrap(offset.x), Wrap(offset.y)};
    // The own material belongs to the renderer: it is used only while the renderer lives.
    if (!_render)
        return;
    Engine::Material* target = renderMode == RenderMode::Instance ? _mat : _render->SharedMaterial();
    if (target)
        target->SetTextureOffset(offset);
}

} // namespace Brasko::Utility
