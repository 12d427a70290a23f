#include "platform/render/RenderTweens.h"

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ValueTweenCore.h"
#include "platform/tween/ValueTweens.h"

namespace Tween {
namespace {

using Engine::Color;
using Engine::Ref;

template <class T>
Tween Make(const Engine::Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Register(std::make_shared<ValueTweenCore<T>>(std::move(get), std::move(set), end, duration))
        .SetTarget(target);
}

// Getter and setter of a colour through a Ref, so that a destroyed owner is never touched.
template <class C, class Get, class Set>
std::pair<std::function<Color()>, std::function<void(Color)>> ColorProp(C* owner, Get get, Set set) {
    Ref<C> r(owner);
    return {[r, get] { return r ? get(*r) : Color{}; },
            [r, set](Color c) {
                if (r)
                    set(*r, c);
            }};
}

} // namespace

Tween Tint(Engine::SpriteRenderer* renderer, Color end, float duration) {
    if (!renderer)
        return {};
    auto [get, set] = ColorProp(
        renderer, [](Engine::SpriteRenderer& s) { return s.GetColor(); },
        [](Engine::SpriteRenderer& s, Color c) { s.SetColor(c); });
    return Make<Color>(renderer, get, set, end, duration);
}

Tween Fade(Engine::SpriteRenderer* renderer, float endAlpha, float duration) {
    if (!renderer)
        return {};
    auto [get, set] = ColorProp(
        renderer, [](Engine::SpriteRenderer& s) { return s.GetColor(); },
        [](Engine::SpriteRenderer& s, Color c) { s.SetColor(c); });
    return ToAlpha(get, set, endAlpha, duration).SetTarget(renderer);
}

Tween OrthoSize(Engine::Camera* camera, float end, float duration) {
    if (!camera)
        return {};
    Ref<Engine::Camera> r(camera);
    return Make<float>(
        camera, [r] { return r ? r->OrthographicSize() : 0.0f; },
        [r](float v) {
            if (r)
                r->SetOrthographicSize(v);
        },
        end, duration);
}

Tween Tint(Engine::Material* material, Color end, float duration) {
    if (!material)
        return {};
    auto [get, set] = ColorProp(
        material, [](Engine::Material& m) { return m.GetColor(); }, [](Engine::Material& m, Color c) { m.SetColor(c); });
    return Make<Color>(material, get, set, end, duration);
}

Tween Fade(Engine::Material* material, float endAlpha, float duration) {
    if (!material)
        return {};
    auto [get, set] = ColorProp(
        material, [](Engine::Material& m) { return m.GetColor(); }, [](Engine::Material& m, Color c) { m.SetColor(c); });
    return ToAlpha(get, set, endAlpha, duration).SetTarget(material);
}

Tween MaterialFloat(Engine::Material* material, std::string property, float end, float duration) {
    if (!material)
        return {};
    Ref<Engine::Material> r(material);
    return Make<float>(
        material, [r, property] { return r ? r->GetFloat(property) : 0.0f; },
        [r, property](float v) {
            if (r)
                r->SetFloat(property, v);
        },
        end, duration);
}

} // namespace Tween
