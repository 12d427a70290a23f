/*
 * Moves a line's texture offset in proportion to the time since start.
 */
#include "framework/Runtime/Utility/LineRendererTextureScroller.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace Brasko::Utility {

ENGINE_REGISTER(LineRendererTextureScroller);

void LineRendererTextureScroller::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("spd", spd);
    r.Field("multiplier", multiplier);
}

// Without a line renderer beside it the component disables itself, so it does not update for
// nothing.
void LineRendererTextureScroller::Awake() {
    _line = GetComponent<Engine::LineRenderer>();
    if (!_line)
        SetEnabled(false);
}

void LineRendererTextureScroller::Update() {
    auto* line = _line.Get();
    if (!line)
        return;
    // The offset is computed afresh from total time, not accumulated: spd.x 0.5 and multiplier 2
    // give 3 after three seconds.
    if (Engine::Material* m = line->GetMaterial()) {
        float t = multiplier * static_cast<float>(Engine::Time::TimeSinceStart());
        m->SetTextureOffset({spd.x * t, spd.y * t});
    }
}

} // namespace Brasko::Utility
