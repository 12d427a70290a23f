#pragma once

#include <functional>

#include "platform/engine/Ref.h"

namespace Tween {

/// The getter and setter of one property, as a tween drives it.
template <class T> struct GuardedProperty {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// A property of `owner` read and written through a Ref, so that a tween outliving its object never
/// touches it: once the owner is gone the getter returns `gone` and the setter does nothing.
/// `get(O&)` and `set(O&, T)` may be lambdas or member function pointers.
template <class T, class O, class Get, class Set>
GuardedProperty<T> Guarded(O* owner, Get get, Set set, T gone = T{}) {
    Engine::Ref<O> ref(owner);
    return {[ref, get, gone]() -> T {
                O* o = ref.Get();
                return o ? static_cast<T>(std::invoke(get, *o)) : gone;
            },
            [ref, set](T value) {
                if (O* o = ref.Get())
                    std::invoke(set, *o, value);
            }};
}

} // namespace Tween
