#pragma once

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Engine::UI

// Tweens of interface properties, built on the getter/setter tweens. Each targets its component: once
// it is destroyed the tween stops silently. A null component gives a dead handle.
namespace Tween {

Tween AnchorPos(Engine::UI::RectTransform* rt, Engine::Vector2 end, float duration, bool snapping = false);
Tween AnchorPosX(Engine::UI::RectTransform* rt, float end, float duration, bool snapping = false);
Tween AnchorPosY(Engine::UI::RectTransform* rt, float end, float duration, bool snapping = false);
Tween SizeDelta(Engine::UI::RectTransform* rt, Engine::Vector2 end, float duration, bool snapping = false);
Tween Fade(Engine::UI::CanvasGroup* group, float endAlpha, float duration);
/// The graphic's colour (an image's or a label's); Fade changes only its alpha.
Tween Tint(Engine::UI::Graphic* graphic, Engine::Color end, float duration);
Tween Fade(Engine::UI::Graphic* graphic, float endAlpha, float duration);

} // namespace Tween
