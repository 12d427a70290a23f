/*
 * Reads and writes optionals, lists, fixed arrays and keyed tables by handing each element to the
 * codec of its own type, so containers can nest. List and table readers push the element's place
 * onto ctx.fieldPath before reading it and pop it afterwards, so an error raised in between can
 * name the element.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Codecs/ScalarCodecs.h"
#include "platform/engine/SerialContext.h"
#include "platform/engine/SerializableDictionary.h"

namespace Engine {

/// null is none.
template <class T>
requires HasCodec<T>
struct Codec<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& v, SerialContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Reading into a fresh value leaves v untouched if the inner read throws.
        T inner{};
        Codec<T>::Read(j, inner, ctx);
        v = std::move(inner);
    }
    static Json Write(const std::optional<T>& v, SerialContext& ctx) {
        return v ? Codec<T>::Write(*v, ctx) : Json(nullptr);
    }
};

namespace detail {
// Lists and fixed arrays share one form; errors name the item ("cells[3]").
template <class List> void ReadItems(const Json& j, List& v, SerialContext& ctx) {
    using Item = typename List::value_type;
    // v must already hold j.size() items: the vector codec resizes first, the array codec checks
    // the length.
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
        if constexpr (std::is_same_v<Item, bool>) {
            bool item = false; // std::vector<bool> hands out proxies, not references
            Codec<bool>::Read(j[i], item, ctx);
            v[i] = item;
        } else {
            Codec<Item>::Read(j[i], v[i], ctx);
        }
        ctx.fieldPath.pop_back();
    }
}
template <class List> Json WriteItems(const List& v, SerialContext& ctx) {
    using Item = typename List::value_type;
    Json a = Json::array();
    // The cast hands the codec a real Item even if the list yields proxies, as std::vector<bool>
    // may.
    for (const auto& item : v)
        a.push_back(Codec<Item>::Write(static_cast<const Item&>(item), ctx));
    return a;
}
} // namespace detail

template <class T, class A>
requires HasCodec<T>
struct Codec<std::vector<T, A>> {
    static void Read(const Json& j, std::vector<T, A>& v, SerialContext& ctx) {
        if (!j.is_array())
            detail::WrongKind(j, "a list", ctx);
        // Clearing first makes every item start from its default; resize alone would keep old
        // items and whatever values the new JSON does not mention.
        v.clear();
        v.resize(j.size());
        detail::ReadItems(j, v, ctx);
    }
    static Json Write(const std::vector<T, A>& v, SerialContext& ctx) { return detail::WriteItems(v, ctx); }
};

template <class T, std::size_t N>
requires HasCodec<T>
struct Codec<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, SerialContext& ctx) {
        if (!j.is_array())
            detail::WrongKind(j, "a list", ctx);
        // An array of 3 given 2 numbers fails here. Items are then read over the existing ones,
        // without the reset that the vector codec does.
        if (j.size() != N)
            ctx.Fail("expected a list of " + std::to_string(N) + " items, got " + std::to_string(j.size()));
        detail::ReadItems(j, v, ctx);
    }
    static Json Write(const std::array<T, N>& v, SerialContext& ctx) { return detail::WriteItems(v, ctx); }
};

/// A JSON object whose members are the entries, in file order.
template <class K, class V>
requires HasCodec<V>
struct Codec<SerializableDictionary<K, V>> {
    using Dictionary = SerializableDictionary<K, V>;
    static void Read(const Json& j, Dictionary& v, SerialContext& ctx) {
        if (!j.is_object())
            detail::WrongKind(j, "an object", ctx);
        // The table ends up with the file's entries only; nothing is merged with earlier content.
        v.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.fieldPath.push_back("[" + it.key() + "]");
            typename Dictionary::Entry entry{};
            // The key is converted while its text is on the field path, so a bad key is reported
            // at its own entry.
            if (!DictionaryKeyFromText(it.key(), entry.first))
                ctx.Fail("\"" + it.key() + "\" is not a key of this table");
            Codec<V>::Read(it.value(), entry.second, ctx);
            v.Set(std::move(entry.first), std::move(entry.second));
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const Dictionary& v, SerialContext& ctx) {
        // Entries are stored under the key's text, so two keys with equal text would share one
        // member.
        Json o = Json::object();
        for (const auto& [k, item] : v)
            o[DictionaryKeyToText(k)] = Codec<V>::Write(item, ctx);
        return o;
    }
};

} // namespace Engine
