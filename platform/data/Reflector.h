#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/data/ContentError.h"
#include "platform/data/Json.h"
#include "platform/data/SerializableDictionary.h"
#include "platform/engine/EventBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Math/Vector3Int.h"
#include "platform/engine/Math/Vector4.h"
#include "platform/engine/Ref.h"

namespace Engine {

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

/// Visits an object's serialized fields and bindable methods, declared once in its Reflect function:
///   void Reflect(Engine::Reflector& r) override {
///       Base::Reflect(r);
///       r.Field("historyLimit", historyLimit);
///       r.Method("OnClickUndo", &UndoButton::OnClickUndo);
///   }
/// The same declaration loads content (strictly: unknown members are errors), writes JSON, copies objects
/// for Instantiate, and finds methods for content callback lists.
class Reflector {
public:
    enum class Mode { Read, Write, Invoke };

    static Reflector Reading(const Json& in, SerialContext& ctx) { return Reflector(Mode::Read, &in, nullptr, ctx); }
    static Reflector Writing(Json& out, SerialContext& ctx) { return Reflector(Mode::Write, nullptr, &out, ctx); }
    /// Finds `method` on `target` and calls it with `args` (or, with checkOnly, only checks the arguments).
    /// With eventArgs, a method without parameters also takes an event's arguments (and ignores them).
    static Reflector Invoking(Object& target, std::string_view method, const Json& args, SerialContext& ctx,
                              bool checkOnly, bool eventArgs = false);
    /// Invoke mode that only looks for the method's name.
    static Reflector Probing(Object& target, std::string_view method, SerialContext& ctx);

    Mode GetMode() const { return mode_; }
    bool IsReading() const { return mode_ == Mode::Read; }
    bool IsWriting() const { return mode_ == Mode::Write; }
    SerialContext& Context() { return *ctx_; }

    template <class T>
    void Field(std::string_view name, T& value);

    template <class C, class R, class... P>
    void Method(std::string_view name, R (C::*fn)(P...)) {
        if (!WantsMethod(name))
            return;
        C* self = dynamic_cast<C*>(target_);
        if (self)
            CallWith<P...>(sizeof...(P), [&](auto&... v) { (self->*fn)(v...); });
    }
    template <class C, class R, class... P>
    void Method(std::string_view name, R (C::*fn)(P...) const) {
        if (!WantsMethod(name))
            return;
        C* self = dynamic_cast<C*>(target_);
        if (self)
            CallWith<P...>(sizeof...(P), [&](auto&... v) { (self->*fn)(v...); });
    }

    /// Read mode: fails on members that no Field took, apart from `allowed` ones ("$type", ...).
    void RejectUnknown(const std::vector<std::string_view>& allowed = {}) const;
    /// Invoke mode: whether the method was found.
    bool MethodFound() const { return found_; }

private:
    Reflector(Mode mode, const Json* in, Json* out, SerialContext& ctx) : mode_(mode), in_(in), out_(out), ctx_(&ctx) {}
    bool WantsMethod(std::string_view name);
    template <class... P, class F>
    void CallWith(std::size_t arity, F&& call);

    Mode mode_;
    const Json* in_ = nullptr;
    Json* out_ = nullptr;
    SerialContext* ctx_;
    std::vector<std::string> consumed_;
    // Invoke mode.
    Object* target_ = nullptr;
    std::string_view method_;
    const Json* args_ = nullptr;
    bool checkOnly_ = false;
    bool eventArgs_ = false;
    bool found_ = false;
};

/// A value type's own JSON form: specialise with
///   static void Read(const Json&, T&, SerialContext&); static Json Write(const T&, SerialContext&);
template <class T>
struct Codec;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SerializableDictionary<K, V>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
concept HasCodec = requires(const Json& j, T& v, const T& cv, SerialContext& c) {
    Codec<T>::Read(j, v, c);
    { Codec<T>::Write(cv, c) } -> std::convertible_to<Json>;
};
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(T& t, Reflector& r) { t.Reflect(r); };

// Non-template halves of references (Reflector.cpp).
Object* ReadObjectRef(const Json& j, SerialContext& ctx, bool wantGameObject);
Json WriteObjectRef(const Object* o, SerialContext& ctx);
Asset* ReadAssetRef(const Json& j, SerialContext& ctx);
void ReadEvent(const Json& j, EventBase& e, SerialContext& ctx);
Json WriteEvent(const EventBase& e, SerialContext& ctx);
[[noreturn]] void WrongKind(const Json& j, const char* expected, SerialContext& ctx);
float ReadFloat(const Json& j, SerialContext& ctx);
void ReadFloats(const Json& j, float* out, std::size_t count, SerialContext& ctx, const char* what);
Json Floats(std::initializer_list<float> values);
void ReadColor(const Json& j, Color& c, SerialContext& ctx);
void ReadRect(const Json& j, Rect& r, SerialContext& ctx);
void ReadQuaternion(const Json& j, Quaternion& q, SerialContext& ctx);

/// The object itself when it is a T, else its (or a prefab root's) first component that is a T.
template <class T>
T* AsReferenced(Object* o) {
    if (!o)
        return nullptr;
    if (auto* t = dynamic_cast<T*>(o))
        return t;
    if constexpr (!std::is_same_v<T, GameObject>)
        if (auto* go = dynamic_cast<GameObject*>(o))
            return go->GetComponent<T>();
    return nullptr;
}
} // namespace detail

/// Whether values of T have a JSON form (so that they can be fields, method arguments and event arguments).
template <class T>
constexpr bool IsSerializable() {
    using namespace detail;
    using V = std::remove_cvref_t<T>;
    if constexpr (HasCodec<V> || std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
                  std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
                  std::is_same_v<V, Vector2Int> || std::is_same_v<V, Vector3Int> || std::is_same_v<V, Quaternion> ||
                  std::is_same_v<V, Color> || std::is_same_v<V, Rect> || IsRef<V>::value ||
                  std::is_base_of_v<EventBase, V> || Record<V>)
        return true;
    else if constexpr (std::is_pointer_v<V>)
        return std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>;
    else if constexpr (IsVector<V>::value || IsOptional<V>::value || IsStdArray<V>::value)
        return IsSerializable<typename V::value_type>();
    else if constexpr (IsDictionary<V>::value)
        return IsSerializable<typename V::Entry::second_type>();
    else
        return false;
}

/// Reads one value of any supported field kind; fails with a ContentError.
template <class T>
void ReadValue(const Json& j, T& v, SerialContext& ctx) {
    using namespace detail;
    if constexpr (HasCodec<T>) {
        Codec<T>::Read(j, v, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            WrongKind(j, "true or false", ctx);
        v = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer())
            WrongKind(j, "an integer", ctx);
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (!std::in_range<T>(u))
                ctx.Fail("integer " + j.dump() + " is out of range");
            v = static_cast<T>(u);
        } else {
            auto s = j.get<std::int64_t>();
            if (!std::in_range<T>(s))
                ctx.Fail("integer " + j.dump() + " is out of range");
            v = static_cast<T>(s);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            WrongKind(j, "a number", ctx);
        v = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        ReadValue(j, n, ctx);
        v = static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string())
            WrongKind(j, "text", ctx);
        v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        ReadFloats(j, &v.x, 2, ctx, "a list of 2 numbers");
    } else if constexpr (std::is_same_v<T, Vector3>) {
        ReadFloats(j, &v.x, 3, ctx, "a list of 3 numbers");
    } else if constexpr (std::is_same_v<T, Vector4>) {
        ReadFloats(j, &v.x, 4, ctx, "a list of 4 numbers");
    } else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
        constexpr std::size_t n = std::is_same_v<T, Vector2Int> ? 2 : 3;
        if (!j.is_array() || j.size() != n)
            WrongKind(j, n == 2 ? "a list of 2 integers" : "a list of 3 integers", ctx);
        int* parts[3] = {&v.x, &v.y, nullptr};
        if constexpr (n == 3)
            parts[2] = &v.z;
        for (std::size_t i = 0; i < n; ++i)
            ReadValue(j[i], *parts[i], ctx);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        ReadQuaternion(j, v, ctx);
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadColor(j, v, ctx);
    } else if constexpr (std::is_same_v<T, Rect>) {
        ReadRect(j, v, ctx);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(j, inner, ctx);
            v = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        if (!j.is_array())
            WrongKind(j, "a list", ctx);
        if constexpr (IsVector<T>::value) {
            v.clear();
            v.resize(j.size());
        } else if (j.size() != v.size()) {
            ctx.Fail("expected a list of " + std::to_string(v.size()) + " items, got " + std::to_string(j.size()));
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool item = false; // std::vector<bool> hands out proxies, not references
                ReadValue(j[i], item, ctx);
                v[i] = item;
            } else {
                ReadValue(j[i], v[i], ctx);
            }
            ctx.fieldPath.pop_back();
        }
    } else if constexpr (IsDictionary<T>::value) {
        if (!j.is_object())
            WrongKind(j, "an object", ctx);
        v.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.fieldPath.push_back("[" + it.key() + "]");
            typename T::Entry entry{};
            if (!DictionaryKeyFromText(it.key(), entry.first))
                ctx.Fail("\"" + it.key() + "\" is not a key of this table");
            ReadValue(it.value(), entry.second, ctx);
            v.Set(std::move(entry.first), std::move(entry.second));
            ctx.fieldPath.pop_back();
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(v.Get())>;
        Object* o = ReadObjectRef(j, ctx, std::is_same_v<std::remove_cv_t<Target>, GameObject>);
        if (!o) {
            v = T();
            return;
        }
        auto* t = AsReferenced<std::remove_cv_t<Target>>(o);
        if (!t)
            ctx.Fail("the referenced object " + j.dump() + " is not a " +
                     TypeRegistry::Demangle(typeid(std::remove_cv_t<Target>).name()));
        v = T(t);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        Asset* a = ReadAssetRef(j, ctx);
        if (!a) {
            v = nullptr;
            return;
        }
        auto* t = dynamic_cast<Target*>(a);
        if (!t)
            ctx.Fail("asset \"" + a->Path() + "\" is a " + TypeRegistry::NameOf(*a) + ", not a " +
                     TypeRegistry::Demangle(typeid(Target).name()));
        v = t;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        // Plain object pointers serve method arguments within one call; fields hold objects as Ref<T>.
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        Object* o = ReadObjectRef(j, ctx, std::is_same_v<Target, GameObject>);
        Target* t = AsReferenced<Target>(o);
        if (o && !t)
            ctx.Fail("the referenced object " + j.dump() + " is not a " + TypeRegistry::Demangle(typeid(Target).name()));
        v = t;
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        ReadEvent(j, v, ctx);
    } else if constexpr (Record<T>) {
        if (!j.is_object())
            WrongKind(j, "an object", ctx);
        Reflector r = Reflector::Reading(j, ctx);
        v.Reflect(r);
        r.RejectUnknown();
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form: give it a Reflect or a Codec");
    }
}

/// Writes one value of any supported field kind.
template <class T>
Json WriteValue(const T& v, SerialContext& ctx) {
    using namespace detail;
    if constexpr (HasCodec<T>) {
        return Codec<T>::Write(v, ctx);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(v));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return Floats({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Floats({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return Floats({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        return Json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vector3Int>) {
        return Json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return Floats({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Color>) {
        return Floats({v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_same_v<T, Rect>) {
        Json o = Json::object();
        o["x"] = static_cast<double>(v.x);
        o["y"] = static_cast<double>(v.y);
        o["width"] = static_cast<double>(v.width);
        o["height"] = static_cast<double>(v.height);
        return o;
    } else if constexpr (IsOptional<T>::value) {
        return v ? WriteValue(*v, ctx) : Json(nullptr);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json a = Json::array();
        for (const auto& item : v)
            a.push_back(WriteValue(static_cast<const typename T::value_type&>(item), ctx));
        return a;
    } else if constexpr (IsDictionary<T>::value) {
        Json o = Json::object();
        for (const auto& [k, item] : v)
            o[DictionaryKeyToText(k)] = WriteValue(item, ctx);
        return o;
    } else if constexpr (IsRef<T>::value) {
        return WriteObjectRef(dynamic_cast<const Object*>(v.Get()), ctx);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return WriteObjectRef(v, ctx);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return WriteEvent(v, ctx);
    } else if constexpr (Record<T>) {
        Json o = Json::object();
        Reflector r = Reflector::Writing(o, ctx);
        const_cast<T&>(v).Reflect(r);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form: give it a Reflect or a Codec");
    }
}

template <class T>
void Reflector::Field(std::string_view name, T& value) {
    if (mode_ == Mode::Read) {
        std::string key(name);
        auto it = in_->find(key);
        if (it == in_->end())
            return;
        consumed_.push_back(key);
        ctx_->fieldPath.push_back(std::move(key));
        ReadValue(*it, value, *ctx_);
        ctx_->fieldPath.pop_back();
    } else if (mode_ == Mode::Write) {
        ctx_->fieldPath.emplace_back(name);
        (*out_)[std::string(name)] = WriteValue(value, *ctx_);
        ctx_->fieldPath.pop_back();
    }
}

template <class... P, class F>
void Reflector::CallWith(std::size_t arity, F&& call) {
    if constexpr (sizeof...(P) == 0) {
        // A method without parameters may listen to an event that has some.
        if (eventArgs_) {
            if (!checkOnly_)
                call();
            return;
        }
    }
    if (args_->size() != arity)
        ctx_->Fail("method \"" + std::string(method_) + "\" takes " + std::to_string(arity) + " argument(s), got " +
                   std::to_string(args_->size()));
    std::tuple<std::remove_cvref_t<P>...> values{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (ReadValue((*args_)[I], std::get<I>(values), *ctx_), ...);
    }(std::index_sequence_for<P...>{});
    if (!checkOnly_)
        std::apply([&](auto&... v) { call(v...); }, values);
}

/// An object's fields as JSON (references as {"ref": path} / {"asset": path}), with its "$type".
Json ToJson(const Object& object);
/// Reads fields into an object from JSON, strictly; throws ContentError naming `file`.
void FromJson(Object& object, const Json& json, const std::string& file = {});

/// A plain record (a class with Reflect) as JSON, and back.
template <class T>
Json RecordToJson(const T& record) {
    SerialContext ctx;
    return WriteValue(record, ctx);
}
template <class T>
void RecordFromJson(T& record, const Json& json, const std::string& file = {}) {
    SerialContext ctx;
    ctx.file = file;
    ReadValue(json, record, ctx);
}

/// Calls a bindable method by name; false when the target has none of that name. Argument errors throw.
/// With eventArgs, `args` are an event's own arguments; `pointers` resolves the objects among them.
bool InvokeMethod(Object& target, std::string_view method, const Json& args, bool eventArgs = false,
                  std::vector<Object*>* pointers = nullptr);
/// Whether the target (or, for a game object, one of its components) declares the method.
Object* FindMethodHolder(Object& target, std::string_view method);

} // namespace Engine
