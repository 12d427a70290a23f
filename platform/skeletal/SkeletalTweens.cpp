/*
 * Builds tweens that run a skeleton component's colour or alpha towards an end value through the
 * component's own getter and setter. Both entry points wrap that accessor pair with the component
 * as its guard, then hand it to one template that registers the tween and makes the same component
 * its target.
 */
#include "platform/skeletal/SkeletalTweens.h"

#include <memory>

#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/GuardedProperty.h"
#include "platform/tween/ValueTweenCore.h"

namespace Tween {

namespace {

template <class T>
Tween Make(const Engine::Object* target, GuardedProperty<T> property, T end, float duration) {
    return Register(std::make_shared<ValueTweenCore<T>>(std::move(property.get), std::move(property.set), end,
                                                        duration))
        .SetTarget(target);
}

} // namespace

Tween Tint(Skeletal::SkeletonComponent* skeleton, Engine::Color end, float duration) {
    if (!skeleton)
        return {};
    return Make<Engine::Color>(skeleton,
                               Guarded<Engine::Color>(skeleton, &Skeletal::SkeletonComponent::GetColor,
                                                      &Skeletal::SkeletonComponent::SetColor),
                               end, duration);
}

Tween Fade(Skeletal::SkeletonComponent* skeleton, float endAlpha, float duration) {
    if (!skeleton)
        return {};
    // SetAlpha keeps the stored red, green and blue, so a fade leaves the tint alone, while Tint's
    // setter writes alpha too.
    return Make<float>(skeleton,
                       Guarded<float>(skeleton, &Skeletal::SkeletonComponent::GetAlpha,
                                      &Skeletal::SkeletonComponent::SetAlpha),
                       endAlpha, duration);
}

} // namespace Tween
