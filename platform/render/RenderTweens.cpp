/*
 * Builds tweens from getter and setter pairs bound to a render object. Each function returns an
 * empty handle for a null target before anything is registered, wraps the object's accessors with
 * Guarded, and then hands them to Make or, for alpha alone, to ToAlpha. In both cases the object
 * is also set as the tween's target.
 */
#include "platform/render/RenderTweens.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/GuardedProperty.h"
#include "platform/tween/ValueTweenCore.h"
#include "platform/tween/ValueTweens.h"

namespace Tween {
namespace {

using Engine::Color;

// The accessors are taken by value and moved into the shared core, so the tween keeps its own and
// does not depend on the locals of the function that built it.
template <class T>
Tween Make(const Engine::Object* target, std::function<T()> get, std::function<void(T)> set, T end,
           float duration) {
    return Register(std::make_shared<ValueTweenCore<T>>(std::move(get), std::move(set), end, duration))
        .SetTarget(target);
}

// The material's main colour (GetColor and SetColor are overloaded, so no member pointers).
GuardedProperty<Color> MaterialColor(Engine::Material* material) {
    return Guarded<Color>(
        material, [](Engine::Material& m) { return m.GetColor(); },
        [](Engine::Material& m, Color c) { m.SetColor(c); });
}

} // namespace

Tween Tint(Engine::SpriteRenderer* renderer, Color end, float duration) {
    if (!renderer)
        return {};
    auto [get, set] =
        Guarded<Color>(renderer, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor);
    return Make<Color>(renderer, get, set, end, duration);
}

Tween Fade(Engine::SpriteRenderer* renderer, float endAlpha, float duration) {
    if (!renderer)
        return {};
    auto [get, set] =
        Guarded<Color>(renderer, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor);
    // This path bypasses Make, so the target has to be set here; without it the tween would not be
    // tied to the renderer.
    return ToAlpha(get, set, endAlpha, duration).SetTarget(renderer);
}

Tween OrthoSize(Engine::Camera* camera, float end, float duration) {
    if (!camera)
        return {};
    auto [get, set] =
        Guarded<float>(camera, &Engine::Camera::OrthographicSize, &Engine::Camera::SetOrthographicSize);
    return Make<float>(camera, get, set, end, duration);
}

Tween Tint(Engine::Material* material, Color end, float duration) {
    if (!material)
        return {};
    auto [get, set] = MaterialColor(material);
    return Make<Color>(material, get, set, end, duration);
}

Tween Fade(Engine::Material* material, float endAlpha, float duration) {
    if (!material)
        return {};
    auto [get, set] = MaterialColor(material);
    return ToAlpha(get, set, endAlpha, duration).SetTarget(material);
}

Tween MaterialFloat(Engine::Material* material, std::string property, float end, float duration) {
    if (!material)
        return {};
    // Each lambda captures its own copy of the name, because the parameter is gone by the time the
    // tween runs.
    auto [get, set] = Guarded<float>(
        material, [property](Engine::Material& m) { return m.GetFloat(property); },
        [property](Engine::Material& m, float v) { m.SetFloat(property, v); });
    return Make<float>(material, get, set, end, duration);
}

} // namespace Tween
