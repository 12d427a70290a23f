#pragma once

#include <string>

#include "platform/engine/Math/Color.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Camera;
class Material;
class SpriteRenderer;
} // namespace Engine

// Tweens of render properties, built on the getter/setter tweens. Each targets its component or
// material: once that is destroyed the tween stops silently. A null target gives a dead handle.
namespace Tween {

Tween Tint(Engine::SpriteRenderer* renderer, Engine::Color end, float duration);
Tween Fade(Engine::SpriteRenderer* renderer, float endAlpha, float duration);
Tween OrthoSize(Engine::Camera* camera, float end, float duration);
/// A material's main colour; every renderer sharing the material follows.
Tween Tint(Engine::Material* material, Engine::Color end, float duration);
Tween Fade(Engine::Material* material, float endAlpha, float duration);
/// A named float property of a material (missing properties start from 0).
Tween MaterialFloat(Engine::Material* material, std::string property, float end, float duration);

} // namespace Tween
