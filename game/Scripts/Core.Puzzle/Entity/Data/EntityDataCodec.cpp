/*
 * Reads and writes entities inside asset files, using the same keys as EntityData's own JSON. Read
 * first rejects a wrong kind or an unknown member, then fills the members that are present and
 * leaves the others as the caller passed them. While a nested value is read, its key sits on
 * ctx.fieldPath, so an error can name the exact field.
 */
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityDataCodec.h"

namespace Engine {

using Tovrin::Core::Puzzle::Entity::Data::EntityData;

namespace {

template <class T> void ReadMember(const Json& j, const char* key, T& out, SerialContext& ctx) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    // Push and pop must stay paired around the read, or later errors would be reported under the
    // wrong path.
    ctx.fieldPath.emplace_back(key);
    ReadValue(*it, out, ctx);
    ctx.fieldPath.pop_back();
}

void RejectOthers(const Json& j, std::initializer_list<const char*> known, SerialContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || it.key() == k;
        if (!ok)
            ctx.Fail("unknown member \"" + it.key() + "\"");
    }
}

} // namespace

void Codec<EntityData>::Read(const Json& j, EntityData& v, SerialContext& ctx) {
    if (!j.is_object())
        detail::WrongKind(j, "an object", ctx);
    RejectOthers(j, {"logicHash", "guid", "state", "coord", "isFallen", "isConnected"}, ctx);
    ReadMember(j, "logicHash", v.logicHash, ctx);
    ReadMember(j, "guid", v.guid, ctx);
    ReadMember(j, "state", v.state, ctx);
    auto coord = j.find("coord");
    if (coord != j.end()) {
        ctx.fieldPath.emplace_back("coord");
        if (!coord->is_object())
            detail::WrongKind(*coord, "an object with \"x\" and \"y\"", ctx);
        // Runs while "coord" is on the path, so a stray "z" is reported inside coord.
        RejectOthers(*coord, {"x", "y"}, ctx);
        ReadMember(*coord, "x", v.coord.x, ctx);
        ReadMember(*coord, "y", v.coord.y, ctx);
        ctx.fieldPath.pop_back();
    }
    ReadMember(j, "isFallen", v.isFallen, ctx);
    ReadMember(j, "isConnected", v.isConnected, ctx);
}

Json Codec<EntityData>::Write(const EntityData& v, SerialContext&) {
    Json o = Json::object();
    o["logicHash"] = v.logicHash;
    o["guid"] = v.guid;
    o["state"] = static_cast<int>(v.state);
    // Each inner pair starts with a string, so the JSON library builds an object, not an array:
    // (2, 5) becomes x 2 and y 5.
    o["coord"] = Json{{"x", v.coord.x}, {"y", v.coord.y}};
    o["isFallen"] = v.isFallen;
    o["isConnected"] = v.isConnected;
    return o;
}

} // namespace Engine
