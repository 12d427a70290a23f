/*
 * Converts vectors, rotations, colours and rectangles between JSON and the engine's structs. Float
 * vectors are filled through a pointer to their first member, which relies on the members lying
 * next to each other in the order of the JSON list. Rotations, colours and rectangles are accepted
 * in several forms but each is written in just one, so a file that is read and written back may
 * change form while keeping its meaning.
 */
#include "platform/engine/Codecs/MathCodecs.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "platform/engine/Codecs/ScalarCodecs.h"

namespace Engine {
namespace {

// JSON integers pass as well, so 1 and 1.0 read alike. The value arrives as a double and is
// narrowed to float.
float ReadFloat(const Json& j, SerialContext& ctx) {
    if (!j.is_number())
        detail::WrongKind(j, "a number", ctx);
    return static_cast<float>(j.get<double>());
}

// The length must match exactly, and out needs room for count floats in a row. The text in what
// completes the error message.
void ReadFloats(const Json& j, float* out, std::size_t count, SerialContext& ctx, const char* what) {
    if (!j.is_array() || j.size() != count)
        detail::WrongKind(j, what, ctx);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = ReadFloat(j[i], ctx);
}

// Takes one pointer per component, so unlike ReadFloats it does not depend on how the struct is
// laid out.
void ReadInts(const Json& j, int* const* out, std::size_t count, SerialContext& ctx, const char* what) {
    if (!j.is_array() || j.size() != count)
        detail::WrongKind(j, what, ctx);
    for (std::size_t i = 0; i < count; ++i)
        Codec<int>::Read(j[i], *out[i], ctx);
}

Json Floats(std::initializer_list<float> values) {
    Json a = Json::array();
    // Widening a float to double is exact, so reading the number back gives the same float.
    for (float v : values)
        a.push_back(static_cast<double>(v));
    return a;
}

} // namespace

void Codec<Vector2>::Read(const Json& j, Vector2& v, SerialContext& ctx) {
    ReadFloats(j, &v.x, 2, ctx, "a list of 2 numbers");
}
Json Codec<Vector2>::Write(const Vector2& v, SerialContext&) {
    return Floats({v.x, v.y});
}

void Codec<Vector3>::Read(const Json& j, Vector3& v, SerialContext& ctx) {
    ReadFloats(j, &v.x, 3, ctx, "a list of 3 numbers");
}
Json Codec<Vector3>::Write(const Vector3& v, SerialContext&) {
    return Floats({v.x, v.y, v.z});
}

void Codec<Vector4>::Read(const Json& j, Vector4& v, SerialContext& ctx) {
    ReadFloats(j, &v.x, 4, ctx, "a list of 4 numbers");
}
Json Codec<Vector4>::Write(const Vector4& v, SerialContext&) {
    return Floats({v.x, v.y, v.z, v.w});
}

void Codec<Vector2Int>::Read(const Json& j, Vector2Int& v, SerialContext& ctx) {
    int* parts[] = {&v.x, &v.y};
    ReadInts(j, parts, 2, ctx, "a list of 2 integers");
}
Json Codec<Vector2Int>::Write(const Vector2Int& v, SerialContext&) {
    return Json::array({v.x, v.y});
}

void Codec<Vector3Int>::Read(const Json& j, Vector3Int& v, SerialContext& ctx) {
    int* parts[] = {&v.x, &v.y, &v.z};
    ReadInts(j, parts, 3, ctx, "a list of 3 integers");
}
Json Codec<Vector3Int>::Write(const Vector3Int& v, SerialContext&) {
    return Json::array({v.x, v.y, v.z});
}

void Codec<Quaternion>::Read(const Json& j, Quaternion& q, SerialContext& ctx) {
    // The length picks the form: [0, 90, 0] is taken as Euler angles. This must come before the
    // check for 4 items, which would refuse it.
    if (j.is_array() && j.size() == 3) {
        Vector3 euler;
        ReadFloats(j, &euler.x, 3, ctx, "Euler angles");
        q = Quaternion::Euler(euler);
        return;
    }
    if (!j.is_array() || j.size() != 4)
        detail::WrongKind(j, "3 Euler angles or a quaternion [x, y, z, w]", ctx);
    // The four numbers are stored as given, without normalising.
    ReadFloats(j, &q.x, 4, ctx, "a quaternion");
}
Json Codec<Quaternion>::Write(const Quaternion& v, SerialContext&) {
    return Floats({v.x, v.y, v.z, v.w});
}

void Codec<Color>::Read(const Json& j, Color& c, SerialContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The size test guards s[0], and the digit test means std::stoi below cannot meet text it
        // fails to parse.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  std::all_of(s.begin() + 1, s.end(),
                              [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
        if (!ok)
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        // Turns the two hex digits at the given position into 0 to 1. "#FF8000" gives 255/255 = 1,
        // 128/255 = about 0.502 and 0, with alpha 1 because there are only 7 characters.
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        c = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        detail::WrongKind(j, "a colour [r, g, b, a] or \"#RRGGBBAA\"", ctx);
    // Alpha is preset to 1, so a list of three numbers is opaque. Values outside 0 to 1 are kept.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i)
        parts[i] = ReadFloat(j[i], ctx);
    c = Color(parts[0], parts[1], parts[2], parts[3]);
}
// A float list also holds values that fall between the 1/255 steps of the hex form.
Json Codec<Color>::Write(const Color& v, SerialContext&) {
    return Floats({v.r, v.g, v.b, v.a});
}

void Codec<Rect>::Read(const Json& j, Rect& r, SerialContext& ctx) {
    if (j.is_array()) {
        ReadFloats(j, &r.x, 4, ctx, "a rectangle [x, y, width, height]");
        return;
    }
    if (!j.is_object())
        detail::WrongKind(j, "a rectangle {\"x\", \"y\", \"width\", \"height\"}", ctx);
    const std::pair<const char*, float*> members[] = {
        {"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}};
    // A member that is absent keeps the value already in r: {"width": 5} changes the width alone.
    for (auto [name, field] : members)
        if (auto it = j.find(name); it != j.end()) {
            ctx.fieldPath.emplace_back(name);
            *field = ReadFloat(*it, ctx);
            ctx.fieldPath.pop_back();
        }
    // A second pass refuses other names, so a misspelt "widht" is an error and not silently
    // skipped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(std::begin(members), std::end(members),
                         [&](const auto& m) { return it.key() == m.first; })) {
            ctx.fieldPath.push_back(it.key());
            ctx.Fail("unknown field");
        }
}
Json Codec<Rect>::Write(const Rect& v, SerialContext&) {
    Json o = Json::object();
    o["x"] = static_cast<double>(v.x);
    o["y"] = static_cast<double>(v.y);
    o["width"] = static_cast<double>(v.width);
    o["height"] = static_cast<double>(v.height);
    return o;
}

} // namespace Engine
