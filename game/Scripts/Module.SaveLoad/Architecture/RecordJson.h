#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Tovrin::Module::SaveLoad::Architecture {

/// Strict readers of record fields. A key that is missing leaves the field as it is (its constructor value);
/// a key with a value of the wrong type throws, so that a damaged file is never half-taken as progress.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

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

    static void Read(const Json& object, const char* key, bool& field) {
        if (const Json* v = Find(object, key)) {
            if (!v->is_boolean())
                throw Wrong(key, "a boolean");
            field = v->get<bool>();
        }
    }

    template <typename Int>
    requires(std::is_integral_v<Int> &&
             !std::is_same_v<Int, bool>) static void Read(const Json& object, const char* key, Int& field) {
        if (const Json* v = Find(object, key))
            field = IntegerOf<Int>(*v, key);
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    static void Read(const Json& object, const char* key, Enum& field) {
        if (const Json* v = Find(object, key))
            field = static_cast<Enum>(IntegerOf<std::underlying_type_t<Enum>>(*v, key));
    }

    /// A text field that may be none: JSON null reads as none.
    static void Read(const Json& object, const char* key, std::optional<std::string>& field) {
        if (const Json* v = Find(object, key)) {
            if (v->is_null())
                field.reset();
            else if (v->is_string())
                field = v->get<std::string>();
            else
                throw Wrong(key, "a text or null");
        }
    }

    /// A list or map value: the object or array it holds, or none for null (read as empty by the caller).
    static const Json* Container(const Json& object, const char* key, bool wantObject) {
        const Json* v = Find(object, key);
        if (v == nullptr || v->is_null())
            return nullptr;
        if (wantObject ? !v->is_object() : !v->is_array())
            throw Wrong(key, wantObject ? "an object" : "an array");
        return v;
    }

    template <typename Int> static Int IntegerOf(const Json& v, const std::string& key) {
        if (v.is_number_unsigned()) {
            auto n = v.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                return static_cast<Int>(n);
        } else if (v.is_number_integer()) {
            auto n = v.get<std::int64_t>();
            if (n >= static_cast<std::int64_t>(std::numeric_limits<Int>::min()) &&
                n <= static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
                return static_cast<Int>(n);
        }
        throw Wrong(key, "an integer in range");
    }

    static std::runtime_error Wrong(const std::string& key, const char* expected) {
        return std::runtime_error("save field \"" + key + "\" is not " + expected);
    }
};

} // namespace Tovrin::Module::SaveLoad::Architecture
