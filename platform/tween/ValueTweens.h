#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweenCore.h"

namespace Tween {

/// A tween of any value through a getter and a setter, from the value it has when the tween starts to
/// `endValue` over `duration` seconds (default ease OutQuad). Tie it to its object with SetTarget or
/// SetLink so that it stops once the object is gone.
template <class T>
Tween ToValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    return Register(
        std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue, duration));
}

inline Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    return ToValue<float>(std::move(getter), std::move(setter), endValue, duration);
}
inline Tween To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
                Engine::Vector2 endValue, float duration) {
    return ToValue<Engine::Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
inline Tween To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                Engine::Vector3 endValue, float duration) {
    return ToValue<Engine::Vector3>(std::move(getter), std::move(setter), endValue, duration);
}
inline Tween To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                Engine::Color endValue, float duration) {
    return ToValue<Engine::Color>(std::move(getter), std::move(setter), endValue, duration);
}
inline Tween To(std::function<Engine::Quaternion()> getter, std::function<void(Engine::Quaternion)> setter,
                Engine::Quaternion endValue, float duration) {
    return ToValue<Engine::Quaternion>(std::move(getter), std::move(setter), endValue, duration);
}

/// Tweens only the alpha of a colour property; red, green and blue stay as they are at each step.
Tween ToAlpha(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
              float endAlpha, float duration);

} // namespace Tween
