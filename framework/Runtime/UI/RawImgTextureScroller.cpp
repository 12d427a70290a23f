/*
 * Moves a raw image's texture rectangle each frame to a position worked out from the time since
 * start, not added up frame by frame.
 */
#include "framework/Runtime/UI/RawImgTextureScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RawImage.h"

namespace Brasko::UI {

ENGINE_REGISTER(RawImgTextureScroller);

void RawImgTextureScroller::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("speed", speed);
}

void RawImgTextureScroller::Awake() {
    _rawImg = GetComponent<Engine::UI::RawImage>();
}

void RawImgTextureScroller::Update() {
    auto* img = _rawImg.Get();
    if (!img)
        return;
    float t = static_cast<float>(Engine::Time::TimeSinceStart());
    // Keeps the fractional part, also below zero: 2.3 gives 0.3 and -0.25 gives 0.75.
    auto wrap = [](float v) { return std::clamp(v - std::floor(v), 0.0f, 1.0f); };
    Engine::Rect uv = img->UvRect();
    img->SetUvRect({wrap(speed.x * t), wrap(speed.y * t), uv.width, uv.height});
}

} // namespace Brasko::UI
