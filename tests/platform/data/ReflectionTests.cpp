/*
 * These tests drive one reflection scheme in both directions: a type lists its members once in
 * Reflect, and the same list serves reading from JSON and writing to it. RecordFromJson and
 * RecordToJson handle plain structs, while FromJson and ToJson handle engine objects, which also
 * carry a type name and references. Bad input has to surface as a ContentError whose text leads to
 * the exact nested value. The dictionary tests cover the table type those records use, including
 * its entry order, JSON conversion and stable entry addresses.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SerializableDictionary.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// The values have gaps, so JSON 4 gives Ice only if the number itself is used and not the position
// in the list.
enum class Kind { Rock = 1, Ice = 4, Goal = 9 };

struct Cell {
    Vector2Int position;
    Kind kind = Kind::Rock;
    void Reflect(Reflector& r) {
        r.Field("position", position);
        r.Field("kind", kind);
    }
    // Comparing whole vectors of cells in the round-trip test relies on this.
    bool operator==(const Cell&) const = default;
};

// A value type with its own JSON form.
struct Version {
    int major = 0;
    int minor = 0;
    bool operator==(const Version&) const = default;
};

} // namespace

// The specialization has to be in place before Everything reflects a Version, and it can't sit
// inside the unnamed namespace, which is why that namespace closes above and reopens below.
template <> struct Engine::Codec<Version> {
    static void Read(const Json& j, Version& v, SerialContext& ctx) {
        // The string check comes first because get on another JSON type would throw the library's
        // own exception instead of reaching ctx.Fail. sscanf returns the number of converted
        // integers: "2.5" gives 2, while "two" gives 0 and fails.
        if (!j.is_string() || std::sscanf(j.get<std::string>().c_str(), "%d.%d", &v.major, &v.minor) != 2)
            ctx.Fail("expected a version \"major.minor\"");
    }
    static Json Write(const Version& v, SerialContext&) {
        return std::to_string(v.major) + "." + std::to_string(v.minor);
    }
};

namespace {

struct Everything {
    bool flag = false;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Kind kind = Kind::Rock;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Vector3Int v3i;
    Quaternion rotation;
    Color colour;
    Rect area;
    std::vector<Cell> cells;
    // The length is part of the type, so a list of two items is an error and not a partial fill.
    std::array<int, 3> triple{};
    // This vector packs its bits and hands out proxies, so its elements can't be bound as bool&
    // like those of other vectors.
    std::vector<bool> switches;
    std::optional<int> maybe;
    SerializableDictionary<std::string, int> counts;
    // JSON object keys are text, so an enum key is its number as a string: Goal is "9", and the
    // name "rock" is refused.
    SerializableDictionary<Kind, std::vector<int>> byKind;
    Version version;

    void Reflect(Reflector& r) {
        r.Field("flag", flag);
        r.Field("small", small);
        r.Field("big", big);
        r.Field("ratio", ratio);
        r.Field("precise", precise);
        r.Field("text", text);
        r.Field("kind", kind);
        r.Field("v2", v2);
        r.Field("v3", v3);
        r.Field("v4", v4);
        r.Field("v3i", v3i);
        r.Field("rotation", rotation);
        r.Field("colour", colour);
        r.Field("area", area);
        r.Field("cells", cells);
        r.Field("triple", triple);
        r.Field("switches", switches);
        r.Field("maybe", maybe);
        r.Field("counts", counts);
        r.Field("byKind", byKind);
        r.Field("version", version);
    }
};

// Several values sit where a narrower or sorted reading would show: 200 exceeds a signed byte,
// 9000000000 exceeds 32 bits, and the table keys "b", "a" and "9", "1" are out of sorted order.
constexpr const char* EverythingJson = R"({
  "flag": true, "small": 200, "big": 9000000000, "ratio": 0.1, "precise": 0.1, "text": "고양이",
  "kind": 4, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "v3i": [-1, 0, 1],
  "rotation": [0, 0, 0, 1], "colour": "#FF800080", "area": {"x": 1, "y": 2, "width": 3, "height": 4},
  "cells": [{"position": [3, 4], "kind": 9}], "triple": [7, 8, 9], "switches": [true, false], "maybe": null,
  "counts": {"b": 2, "a": 1}, "byKind": {"9": [1], "1": []}, "version": "2.5"
})";

TEST(ReflectionTest, EveryFieldKindReadsFromJsonAndWritesBackTheSameValues) {
    Everything e;
    RecordFromJson(e, Json::parse(EverythingJson));
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.small, 200);
    EXPECT_EQ(e.big, 9000000000);
    EXPECT_FLOAT_EQ(e.ratio, 0.1f);
    EXPECT_EQ(e.text, "고양이");
    EXPECT_EQ(e.kind, Kind::Ice);
    EXPECT_EQ(e.v3i, (Vector3Int{-1, 0, 1}));
    // The second hex pair, 80, is 128 and lands in green, so the text starts with red.
    EXPECT_NEAR(e.colour.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(e.area.height, 4.0f);
    EXPECT_EQ(e.cells, (std::vector<Cell>{{{3, 4}, Kind::Goal}}));
    EXPECT_FALSE(e.maybe.has_value());
    EXPECT_EQ(e.switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.counts.Keys(), (std::vector<std::string>{"b", "a"})) << "file order is kept";
    EXPECT_EQ(e.byKind.At(Kind::Goal), std::vector<int>{1});
    EXPECT_EQ(e.version, (Version{2, 5}));

    Json written = RecordToJson(e);
    EXPECT_EQ(written["byKind"].begin().key(), "9");
    EXPECT_EQ(written["version"], "2.5");
    Everything again;
    RecordFromJson(again, written);
    // The records are compared through their JSON because Everything has no equality operator.
    EXPECT_EQ(RecordToJson(again), written) << "a second round trip changes nothing";
    EXPECT_EQ(again.ratio, e.ratio) << "floats survive exactly";
}

TEST(ReflectionTest, BadValuesNameTheNestedField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths join members with a dot and put list indexes or table keys in brackets, as in
    // cells[1].position. The first cell there has no "kind" and still isn't the one reported, so a
    // field may be left out.
    const Case cases[] = {
        {R"({"small": 300})", R"(field "small": integer 300 is out of range)"},
        {R"({"small": -1})", R"(field "small": integer -1 is out of range)"},
        {R"({"cells": [{"position": [1, 2]}, {"position": [1]}]})",
         R"(field "cells[1].position": expected a list of 2 integers, got a list)"},
        {R"({"cells": [{"kind": 1, "colour": 2}]})", R"(field "cells[0].colour": unknown field)"},
        {R"({"byKind": {"rock": []}})", R"(field "byKind[rock]": "rock" is not a key of this table)"},
        {R"({"triple": [1, 2]})", R"(field "triple": expected a list of 3 items, got 2)"},
        {R"({"colour": "#12"})", R"(field "colour": expected a colour)"},
        {R"({"version": "two"})", R"(field "version": expected a version)"},
        {R"({"v2": {"x": 1}})", R"(field "v2": expected a list of 2 numbers, got an object)"},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps values read before one failure out of the next.
        Everything e;
        try {
            RecordFromJson(e, Json::parse(c.json), "Data/Sample.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ContentError& error) {
            // rfind with position 0 can only match at the start, so this is a prefix test and the
            // message may continue after the expected text.
            EXPECT_EQ(std::string(error.what()).rfind(std::string("Data/Sample.json: ") + c.error, 0), 0u)
                << c.json << "\n"
                << error.what();
        }
    }
}

TEST(SerializableDictionaryTest, KeepsInsertionOrderAndConvertsWithNlohmannJson) {
    SerializableDictionary<int, std::string> d;
    d.Add(10, "ten");
    d.Add(2, "two");
    d[7] = "seven";
    // Set on an existing key replaces the value but keeps its place, so 10 stays first, whereas
    // Add on an existing key throws.
    d.Set(10, "TEN");
    EXPECT_THROW(d.Add(2, "again"), std::invalid_argument);
    EXPECT_EQ(d.Keys(), (std::vector<int>{10, 2, 7}));
    nlohmann::ordered_json j = d;
    EXPECT_EQ(j.dump(), R"({"10":"TEN","2":"two","7":"seven"})");
    auto back = j.get<SerializableDictionary<int, std::string>>();
    EXPECT_EQ(back, d);
    EXPECT_TRUE(d.Remove(2));
    EXPECT_FALSE(d.ContainsKey(2));
    std::string out;
    EXPECT_FALSE(d.TryGetValue(2, out));
    EXPECT_THROW((void)d.At(2), std::out_of_range);
    using IntTable = SerializableDictionary<int, std::string>;
    // The key "x" can't become an int, so the conversion throws rather than dropping the entry.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"x": "y"})").get<IntTable>(), std::invalid_argument);
}

TEST(SerializableDictionaryTest, ValuesStayWhereTheyAreWhileOtherEntriesComeAndGo) {
    // Callers keep a record the table handed out for a whole play; growing the table must not move it.
    SerializableDictionary<std::string, std::string> d;
    d.Add("first", "kept");
    std::string* first = d.Find("first");
    const std::string* firstAddress = &d["first"];
    for (int i = 0; i < 1000; ++i)
        d.Set("k" + std::to_string(i), std::string(64, 'x'));
    for (int i = 0; i < 1000; i += 2)
        d.Remove("k" + std::to_string(i));
    d["late"] = "added by operator[]";
    // This is an ASSERT because the lines below dereference the pointer, which would dangle if the
    // entry had moved.
    ASSERT_EQ(first, d.Find("first"));
    EXPECT_EQ(firstAddress, first);
    EXPECT_EQ(*first, "kept");
    *first = "changed through the kept pointer";
    EXPECT_EQ(d.At("first"), "changed through the kept pointer");
    EXPECT_EQ(d.Keys().front(), "first");
    EXPECT_EQ(d.Keys().back(), "late");
    // "first", the 500 odd-numbered entries left after the even ones were removed, and "late".
    EXPECT_EQ(d.Count(), 1 + 500 + 1);
}

class Tuning : public Behaviour {
public:
    float speed = 1.5f;
    Ref<GameObject> other;
    void Reflect(Reflector& r) override {
        // The base runs first, then the fields follow in call order, which is also their order in
        // the written text.
        Behaviour::Reflect(r);
        r.Field("speed", speed);
        r.Field("other", other);
    }
};
ENGINE_REGISTER(Tuning);

TEST(ReflectionTest, ObjectsSerializeWithTheirTypeAndReferencesAsPaths) {
    Testing::HeadlessWorld world;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    auto* tuning = a->AddComponent<Tuning>();
    tuning->other = b;
    Json j = ToJson(*tuning);
    // The reference is written as the path from the root, so B under A becomes "A/B".
    EXPECT_EQ(j.dump(), R"({"$type":"Tuning","speed":1.5,"other":{"ref":"A/B"}})");
    Tuning fresh;
    FromJson(fresh, Json::parse(R"({"$type": "Tuning", "speed": 3})"));
    EXPECT_FLOAT_EQ(fresh.speed, 3.0f);
    EXPECT_THROW(FromJson(fresh, Json::parse(R"({"speeed": 3})")), ContentError);
    // Object references need a scene or prefab to resolve in.
    EXPECT_THROW(FromJson(fresh, Json::parse(R"({"other": {"ref": "A"}})")), ContentError);
}

} // namespace
