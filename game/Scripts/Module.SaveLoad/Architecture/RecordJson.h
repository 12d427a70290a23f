#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Codecs/ContainerCodecs.h"
#include "platform/engine/Codecs/ScalarCodecs.h"
#include "platform/engine/SerialContext.h"

namespace Tovrin::Module::SaveLoad::Architecture {

/// Strict readers of record fields, on the engine's value codecs. A key that is missing leaves the field as
/// it is (its constructor value); a key with a value of the wrong kind or out of range throws a
/// ContentError naming the record and the field, so that a damaged file is never half-taken as progress.
/// Keys the record does not know are left alone (a newer build may have written them).
class RecordJson {
public:
    using Json = Engine::Json;

    /// The object of a whole record; anything else (an array, null, a number) is not a record.
    static Json ParseObject(std::string_view text) {
        Json json = Json::parse(text);
        if (!json.is_object())
            throw std::runtime_error("the save text is not a JSON object");
        return json;
    }

    static const Json* Find(const Json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    template <class T> static void Read(const Json& object, const char* key, T& field) {
        if (const Json* v = Find(object, key))
            ReadValue(*v, key, field);
    }

    /// A list or map value: the object or array it holds, or none for null (read as empty by the caller).
    static const Json* Container(const Json& object, const char* key, bool wantObject) {
        const Json* v = Find(object, key);
        if (v == nullptr || v->is_null())
            return nullptr;
        if (wantObject ? !v->is_object() : !v->is_array()) {
            Engine::SerialContext ctx = Context(key);
            Engine::detail::WrongKind(*v, wantObject ? "an object" : "a list", ctx);
        }
        return v;
    }

    /// One value of a record (a map's entry, a list's item); `key` names it in the error.
    template <class T> static void ReadValue(const Json& value, const std::string& key, T& field) {
        Engine::SerialContext ctx = Context(key);
        Engine::ReadValue(value, field, ctx);
    }
    template <class T> static T ValueOf(const Json& value, const std::string& key) {
        T v{};
        ReadValue(value, key, v);
        return v;
    }

private:
    static Engine::SerialContext Context(const std::string& key) {
        Engine::SerialContext ctx;
        ctx.file = "save record";
        ctx.fieldPath.push_back(key);
        return ctx;
    }
};

} // namespace Tovrin::Module::SaveLoad::Architecture
