#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/engine/Asset.h"
#include "platform/engine/EventBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerialContext.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

// References: {"ref": "<object path>", "component"?: "Type"} inside a scene or prefab, {"asset": "<path>"}
// for an asset or a prefab's root, null for none. Copies (Instantiate) carry them as {"$ptr": index}.
namespace detail {
Object* ReadObjectRef(const Json& j, SerialContext& ctx, bool wantGameObject);
Json WriteObjectRef(const Object* o, SerialContext& ctx);
Asset* ReadAssetRef(const Json& j, SerialContext& ctx);
void ReadEvent(const Json& j, EventBase& e, SerialContext& ctx);
Json WriteEvent(const EventBase& e, SerialContext& ctx);

/// The object itself when it is a T, else its (or a prefab root's) first component that is a T.
template <class T> T* AsReferenced(Object* o) {
    if (!o)
        return nullptr;
    if (auto* t = dynamic_cast<T*>(o))
        return t;
    if constexpr (!std::is_same_v<T, GameObject>)
        if (auto* go = dynamic_cast<GameObject*>(o))
            return go->GetComponent<T>();
    return nullptr;
}

template <class Target> Target* ReadReferenced(const Json& j, SerialContext& ctx) {
    Object* o = ReadObjectRef(j, ctx, std::is_same_v<Target, GameObject>);
    Target* t = AsReferenced<Target>(o);
    if (o && !t)
        ctx.Fail("the referenced object " + j.dump() + " is not a " +
                 TypeRegistry::Demangle(typeid(Target).name()));
    return t;
}
} // namespace detail

/// Fields hold objects as Ref<T>.
template <class T> struct Codec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, SerialContext& ctx) {
        v = Ref<T>(detail::ReadReferenced<std::remove_cv_t<T>>(j, ctx));
    }
    static Json Write(const Ref<T>& v, SerialContext& ctx) {
        return detail::WriteObjectRef(dynamic_cast<const Object*>(v.Get()), ctx);
    }
};

/// Assets live for the whole run, so fields hold them as plain pointers.
template <class T>
requires std::is_base_of_v<Asset, std::remove_cv_t<T>>
struct Codec<T*> {
    static void Read(const Json& j, T*& v, SerialContext& ctx) {
        using Target = std::remove_cv_t<T>;
        Asset* a = detail::ReadAssetRef(j, ctx);
        if (!a) {
            v = nullptr;
            return;
        }
        auto* t = dynamic_cast<Target*>(a);
        if (!t)
            ctx.Fail("asset \"" + a->Path() + "\" is a " + TypeRegistry::NameOf(*a) + ", not a " +
                     TypeRegistry::Demangle(typeid(Target).name()));
        v = t;
    }
    static Json Write(const T* v, SerialContext& ctx) { return detail::WriteObjectRef(v, ctx); }
};

/// Plain object pointers serve method and event arguments within one call.
template <class T>
requires(std::is_base_of_v<Object, std::remove_cv_t<T>> &&
         !std::is_base_of_v<Asset, std::remove_cv_t<T>>) struct Codec<T*> {
    static void Read(const Json& j, T*& v, SerialContext& ctx) {
        v = detail::ReadReferenced<std::remove_cv_t<T>>(j, ctx);
    }
    static Json Write(const T* v, SerialContext& ctx) { return detail::WriteObjectRef(v, ctx); }
};

/// A callback list's content listeners: [{"target": <reference>, "method": "Name", "args"?: [...]}].
template <class T>
requires std::is_base_of_v<EventBase, T>
struct Codec<T> {
    static void Read(const Json& j, T& v, SerialContext& ctx) { detail::ReadEvent(j, v, ctx); }
    static Json Write(const T& v, SerialContext& ctx) { return detail::WriteEvent(v, ctx); }
};

} // namespace Engine
