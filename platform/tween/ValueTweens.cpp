/*
 * Adapts a colour property to a float tween of its alpha.
 */
#include "platform/tween/ValueTweens.h"

namespace Tween {

Tween ToAlpha(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
              float endAlpha, float duration) {
    auto read = [getter] { return getter().a; };
    // Rereads the colour at each write, so colour changes made meanwhile survive.
    auto write = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return ToValue<float>(read, write, endAlpha, duration);
}

} // namespace Tween
