#pragma once

#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"

namespace Engine {

/// A callable that calls `method` on `target` while the target lives and does nothing (returning a
/// default value) once it has been destroyed; for callbacks that may outlive their component.
template <class C, class R, class... P> auto Bind(C* target, R (C::*method)(P...)) {
    return [ref = Ref<C>(target), method](P... args) -> R {
        if (C* self = ref.Get())
            return (self->*method)(std::forward<P>(args)...);
        if constexpr (!std::is_void_v<R>)
            return R{};
    };
}

template <class C, class R, class... P> auto Bind(const C* target, R (C::*method)(P...) const) {
    return [ref = Ref<const C>(target), method](P... args) -> R {
        if (const C* self = ref.Get())
            return (self->*method)(std::forward<P>(args)...);
        if constexpr (!std::is_void_v<R>)
            return R{};
    };
}

/// A callable that runs `fn(target, args...)` while the target lives.
template <class C, class F> auto BindLambda(C* target, F fn) {
    return [ref = Ref<C>(target), fn = std::move(fn)](auto&&... args) {
        if (C* self = ref.Get())
            fn(self, std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
