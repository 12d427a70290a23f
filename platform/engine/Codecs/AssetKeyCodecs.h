#pragma once

#include <utility>

#include "platform/engine/Codecs/ContainerCodecs.h"
#include "platform/engine/Codecs/ObjectCodecs.h"

namespace Engine {

// Include this where a class reflects a table keyed by assets: without it such a field does not compile
// (its keys are not text), so it can never be read the wrong way.

/// A table keyed by assets: a JSON object whose member names are the assets' paths, in file order
/// (`{"Furniture/Skin_Lifeguard": 2}`). A path that names no asset of the key's type is a content error.
template <class T, class V>
requires(std::is_base_of_v<Asset, T>&& HasCodec<V>) struct Codec<SerializableDictionary<const T*, V>> {
    using Dictionary = SerializableDictionary<const T*, V>;
    static void Read(const Json& j, Dictionary& v, SerialContext& ctx) {
        if (!j.is_object())
            detail::WrongKind(j, "an object keyed by asset paths", ctx);
        v.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.fieldPath.push_back("[" + it.key() + "]");
            const T* key = nullptr;
            Codec<const T*>::Read(Json{{"asset", it.key()}}, key, ctx);
            V value{};
            Codec<V>::Read(it.value(), value, ctx);
            v.Set(key, std::move(value));
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const Dictionary& v, SerialContext& ctx) {
        Json o = Json::object();
        for (const auto& [key, item] : v)
            if (key)
                o[key->Path()] = Codec<V>::Write(item, ctx);
        return o;
    }
};

} // namespace Engine
