#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Codecs/ContainerCodecs.h"
#include "platform/engine/Codecs/MathCodecs.h"
#include "platform/engine/Codecs/ObjectCodecs.h"
#include "platform/engine/Codecs/ScalarCodecs.h"
#include "platform/engine/SerialContext.h"

namespace Engine {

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

    static Reflector Reading(const Json& in, SerialContext& ctx) {
        return Reflector(Mode::Read, &in, nullptr, ctx);
    }
    static Reflector Writing(Json& out, SerialContext& ctx) {
        return Reflector(Mode::Write, nullptr, &out, ctx);
    }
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

    template <class T> void Field(std::string_view name, T& value);

    template <class C, class R, class... P> void Method(std::string_view name, R (C::*fn)(P...)) {
        if (!WantsMethod(name))
            return;
        C* self = dynamic_cast<C*>(target_);
        if (self)
            CallWith<P...>(sizeof...(P), [&](auto&... v) { (self->*fn)(v...); });
    }
    template <class C, class R, class... P> void Method(std::string_view name, R (C::*fn)(P...) const) {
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
    Reflector(Mode mode, const Json* in, Json* out, SerialContext& ctx)
        : mode_(mode), in_(in), out_(out), ctx_(&ctx) {}
    bool WantsMethod(std::string_view name);
    template <class... P, class F> void CallWith(std::size_t arity, F&& call);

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

/// Records (plain classes with a Reflect function) are JSON objects of their fields, read strictly.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(T & t, Reflector& r) {
    t.Reflect(r);
};

template <class T>
requires Record<T>
struct Codec<T> {
    static void Read(const Json& j, T& v, SerialContext& ctx) {
        if (!j.is_object())
            detail::WrongKind(j, "an object", ctx);
        Reflector r = Reflector::Reading(j, ctx);
        v.Reflect(r);
        r.RejectUnknown();
    }
    static Json Write(const T& v, SerialContext& ctx) {
        Json o = Json::object();
        Reflector r = Reflector::Writing(o, ctx);
        const_cast<T&>(v).Reflect(r);
        return o;
    }
};

template <class T> void Reflector::Field(std::string_view name, T& value) {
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

template <class... P, class F> void Reflector::CallWith(std::size_t arity, F&& call) {
    if constexpr (sizeof...(P) == 0) {
        // A method without parameters may listen to an event that has some.
        if (eventArgs_) {
            if (!checkOnly_)
                call();
            return;
        }
    }
    if (args_->size() != arity)
        ctx_->Fail("method \"" + std::string(method_) + "\" takes " + std::to_string(arity) +
                   " argument(s), got " + std::to_string(args_->size()));
    std::tuple<std::remove_cvref_t<P>...> values{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (ReadValue((*args_)[I], std::get<I>(values), *ctx_), ...);
    }
    (std::index_sequence_for<P...>{});
    if (!checkOnly_)
        std::apply([&](auto&... v) { call(v...); }, values);
}

/// An object's fields as JSON (references as {"ref": path} / {"asset": path}), with its "$type".
Json ToJson(const Object& object);
/// Reads fields into an object from JSON, strictly; throws ContentError naming `file`.
void FromJson(Object& object, const Json& json, const std::string& file = {});

/// A plain record (a class with Reflect) as JSON, and back.
template <class T> Json RecordToJson(const T& record) {
    SerialContext ctx;
    return WriteValue(record, ctx);
}
template <class T> void RecordFromJson(T& record, const Json& json, const std::string& file = {}) {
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
