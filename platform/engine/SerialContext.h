#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"

namespace Engine {

class GameObject;
class Object;

/// Where a value is being read or written, for error lines, and how references resolve.
class SerialContext {
public:
    std::string file;
    std::string objectPath;
    std::vector<std::string> fieldPath;
    /// Resolves {"ref": "<object path>"} while a scene or prefab loads; unset elsewhere.
    std::function<GameObject*(const std::string& path)> findObject;
    /// Copying: writing stores object pointers here as {"$ptr": index}; reading maps them through remap
    /// (pointers outside the copied tree stay as they are).
    std::vector<Object*>* pointers = nullptr;
    const std::unordered_map<const Object*, Object*>* remap = nullptr;

    /// Throws the ContentError for the current file, object and field.
    [[noreturn]] void Fail(const std::string& problem) const;
    /// "entries[2].name"
    std::string FieldText() const;
};

/// A value type's JSON form. Each kind of value has its own specialisation (platform/engine/Codecs/...);
/// a type of the game gives itself one with
///   template <> struct Engine::Codec<T> {
///       static void Read(const Json&, T&, SerialContext&);   // strict: a ContentError on a wrong value
///       static Json Write(const T&, SerialContext&);
///   };
/// Classes with a Reflect function (records) need none: their fields are their form.
template <class T> struct Codec;

/// Whether values of T have a JSON form (so that they can be fields, method arguments and event arguments).
template <class T>
concept HasCodec = requires(const Json& j, T& v, const T& cv, SerialContext& c) {
    Codec<T>::Read(j, v, c);
    { Codec<T>::Write(cv, c) } -> std::convertible_to<Json>;
};

template <class T> constexpr bool IsSerializable() {
    return HasCodec<std::remove_cvref_t<T>>;
}

/// Reads one value; fails with a ContentError naming the context's file, object and field.
template <class T> void ReadValue(const Json& j, T& v, SerialContext& ctx) {
    static_assert(HasCodec<T>, "this field type has no JSON form: give it a Reflect or a Codec");
    Codec<T>::Read(j, v, ctx);
}

/// Writes one value.
template <class T> Json WriteValue(const T& v, SerialContext& ctx) {
    static_assert(HasCodec<T>, "this field type has no JSON form: give it a Reflect or a Codec");
    return Codec<T>::Write(v, ctx);
}

namespace detail {
/// Fails with "expected <expected>, got <kind of j>".
[[noreturn]] void WrongKind(const Json& j, const char* expected, SerialContext& ctx);
} // namespace detail

} // namespace Engine
