/*
 * Turns JSON references and event callbacks into object pointers and back. A reference is checked
 * for unknown members, then leads to an object or an asset, and may go on to one component of that
 * object. While ctx.pointers is set, references are written as indexes into that vector and can be
 * read back through it, with no lookup by path. Event callbacks use the same functions for their
 * target and object arguments, which are resolved when the event is read and not when it fires.
 */
#include "platform/engine/Codecs/ObjectCodecs.h"

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"

namespace Engine {
namespace detail {

namespace {

// Every member of a reference object must be one of `allowed`.
void CheckMembers(const Json& j, std::initializer_list<const char*> allowed, SerialContext& ctx) {
    // Without this check a misspelt member would go unnoticed: {"ref": "Lid", "compnent":
    // "Linker"} would yield the object instead of its component.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
        if (!ok)
            ctx.Fail("unknown member \"" + it.key() + "\" in a reference");
    }
}

// The `index`-th component of the type on the object (0 the first), so that an object carrying two
// components of one type can have each referenced.
Object* ComponentNamed(GameObject* go, const std::string& typeName, std::size_t index,
                       const std::string& where, SerialContext& ctx) {
    std::string error;
    const TypeInfo* info = TypeRegistry::FindByName(typeName, &error);
    if (!info)
        ctx.Fail(error);
    // Counts matching components only, since the increment runs just when the type test holds. For
    // Camera, Linker, Linker and index 1, the first Linker compares 0 and the second compares 1
    // and is returned.
    std::size_t seen = 0;
    for (auto& c : go->Components())
        if (info->isInstance(c.get()) && seen++ == index)
            return c.get();
    if (index == 0)
        ctx.Fail("\"" + where + "\" has no component " + typeName);
    ctx.Fail("\"" + where + "\" has " + std::to_string(seen) + " component(s) " + typeName + ", no index " +
             std::to_string(index));
}

Asset* LoadReferencedAsset(const std::string& path, SerialContext& ctx) {
    try {
        return ContentLoader::Current().LoadAsset(path);
    } catch (const ContentDepthError&) {
        // Passes on unchanged, so that nested loads do not each wrap it in a message of their own.
        // Other content errors are reported again at the field that holds the reference.
        throw;
    } catch (const ContentError& e) {
        ctx.Fail("cannot load asset \"" + path + "\": " + e.what());
    }
}

} // namespace

// The caller must check the kind of object it gets. wantGameObject only bars "component"; an asset
// that is not a prefab is still returned as itself.
Object* ReadObjectRef(const Json& j, SerialContext& ctx, bool wantGameObject) {
    if (j.is_null())
        return nullptr;
    if (!j.is_object())
        WrongKind(j, "null, {\"ref\": ...} or {\"asset\": ...}", ctx);
    // Must come before CheckMembers, which does not know "$ptr". So the form is accepted only
    // while ctx.pointers is set and is an unknown member otherwise.
    if (auto p = j.find("$ptr"); p != j.end() && ctx.pointers) {
        Object* o = ctx.pointers->at(p->get<std::size_t>());
        // An object listed in remap is replaced by its counterpart; one that is not listed is
        // returned as it is.
        if (ctx.remap)
            if (auto it = ctx.remap->find(o); it != ctx.remap->end())
                return it->second;
        return o;
    }
    CheckMembers(j, {"ref", "asset", "component", "index"}, ctx);
    std::string component;
    std::size_t index = 0;
    if (auto i = j.find("index"); i != j.end()) {
        // Refuses -1 and 1.0 as well as text.
        if (!i->is_number_unsigned())
            WrongKind(*i, "a component index (0 or more)", ctx);
        if (!j.contains("component"))
            ctx.Fail("\"index\" needs \"component\"");
        index = i->get<std::size_t>();
    }
    if (auto c = j.find("component"); c != j.end()) {
        if (!c->is_string())
            WrongKind(*c, "a component type name", ctx);
        component = c->get<std::string>();
        if (wantGameObject)
            ctx.Fail("a reference to a game object takes no \"component\"");
    }
    GameObject* go = nullptr;
    std::string where;
    // "asset" is looked up first, so it decides if "ref" is present too.
    if (auto a = j.find("asset"); a != j.end()) {
        if (!a->is_string())
            WrongKind(*a, "an asset path", ctx);
        where = a->get<std::string>();
        Asset* asset = LoadReferencedAsset(where, ctx);
        // A prefab stands for its root object here, which is what allows "component" on it.
        // ReadAssetRef returns the prefab itself.
        auto* prefab = dynamic_cast<Prefab*>(asset);
        if (!prefab) {
            if (!component.empty())
                ctx.Fail("\"component\" applies only to object references and prefabs");
            return asset;
        }
        go = prefab->Root();
    } else if (auto r = j.find("ref"); r != j.end()) {
        if (!r->is_string())
            WrongKind(*r, "an object path", ctx);
        where = r->get<std::string>();
        if (!ctx.findObject)
            ctx.Fail("object references are allowed only in scenes and prefabs");
        go = ctx.findObject(where);
        if (!go)
            ctx.Fail("no object \"" + where + "\"");
    } else {
        ctx.Fail("a reference needs \"ref\" or \"asset\"");
    }
    return component.empty() ? go : ComponentNamed(go, component, index, where, ctx);
}

Json WriteObjectRef(const Object* o, SerialContext& ctx) {
    if (!o)
        return nullptr;
    // Every write appends, so an object written twice gets two indexes. Null was handled above and
    // takes no slot.
    if (ctx.pointers) {
        ctx.pointers->push_back(const_cast<Object*>(o));
        return Json{{"$ptr", ctx.pointers->size() - 1}};
    }
    if (auto* asset = dynamic_cast<const Asset*>(o))
        return Json{{"asset", asset->Path()}};
    const GameObject* go = dynamic_cast<const GameObject*>(o);
    const Component* component = dynamic_cast<const Component*>(o);
    if (component)
        go = component->GetGameObject();
    Json ref = Json::object();
    // Only the root of a prefab is written as the asset; an object below it is written by its
    // path.
    if (const Prefab* prefab = Prefab::Owning(go); prefab && go == prefab->Root())
        ref["asset"] = prefab->Path();
    else
        ref["ref"] = go ? go->Path() : std::string();
    if (component) {
        ref["component"] = TypeRegistry::NameOf(*component);
        // Counts the components before this one with the same type test that ComponentNamed uses,
        // so both agree on the number. A second Linker gets index 1; for the first the member is
        // left out, which reads back as 0.
        const TypeInfo* info = TypeRegistry::FindByName(ref["component"].get<std::string>(), nullptr);
        std::size_t before = 0;
        if (info && go)
            for (auto& c : go->Components()) {
                if (c.get() == component)
                    break;
                before += info->isInstance(c.get());
            }
        if (before > 0)
            ref["index"] = before;
    }
    return ref;
}

Asset* ReadAssetRef(const Json& j, SerialContext& ctx) {
    if (j.is_null())
        return nullptr;
    // The cast turns a pointer to something other than an asset into null. ctx.remap is not
    // consulted here.
    if (j.is_object() && j.contains("$ptr") && ctx.pointers)
        return dynamic_cast<Asset*>(ctx.pointers->at(j["$ptr"].get<std::size_t>()));
    if (!j.is_object() || !j.contains("asset"))
        WrongKind(j, "null or {\"asset\": \"<path>\"}", ctx);
    // Also refuses "component" and "index", which have no meaning for a plain asset.
    CheckMembers(j, {"asset"}, ctx);
    if (!j["asset"].is_string())
        WrongKind(j["asset"], "an asset path", ctx);
    return LoadReferencedAsset(j["asset"].get<std::string>(), ctx);
}

namespace {

// Literal object arguments ({"ref": ...}, {"asset": ...}) resolve once, at load: the call keeps Refs to
// them and its arguments point there as {"$ptr": index}.
std::vector<Object*> ResolveObjectArgs(PersistentCall& call, SerialContext& ctx) {
    std::vector<Object*> resolved;
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        Json& a = call.args[i];
        // Other arguments, including null, stay as literal JSON.
        if (!a.is_object() || !(a.contains("ref") || a.contains("asset") || a.contains("$ptr")))
            continue;
        ctx.fieldPath.push_back("args[" + std::to_string(i) + "]");
        Object* o = ReadObjectRef(a, ctx, false);
        ctx.fieldPath.pop_back();
        // call.objects and resolved grow together, so one index fits both. Arguments [5, {"asset":
        // "A"}, {"ref": "B"}] become [5, {"$ptr": 0}, {"$ptr": 1}]. This needs a call whose
        // objects list is still empty.
        call.objects.emplace_back(o);
        resolved.push_back(o);
        a = Json{{"$ptr", resolved.size() - 1}};
    }
    return resolved;
}

} // namespace

void ReadEvent(const Json& j, EventBase& e, SerialContext& ctx) {
    if (!j.is_array())
        WrongKind(j, "a list of callbacks", ctx);
    // Callbacks read earlier are dropped, so reading replaces them and does not add to them.
    e.ClearPersistentCalls();
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
        const Json& item = j[i];
        if (!item.is_object())
            WrongKind(item, "a callback {\"target\", \"method\", \"args\"}", ctx);
        CheckMembers(item, {"target", "method", "args"}, ctx);
        if (!item.contains("target") || !item.contains("method") || !item["method"].is_string())
            ctx.Fail("a callback needs \"target\" and \"method\"");
        Object* target = ReadObjectRef(item["target"], ctx, false);
        if (!target)
            ctx.Fail("the callback's target is none");
        PersistentCall call;
        call.method = item["method"].get<std::string>();
        // The object that has the method need not be the target itself, so the steps below use the
        // holder.
        Object* holder = FindMethodHolder(*target, call.method);
        if (!holder)
            ctx.Fail("\"" + target->Name() + "\" has no method \"" + call.method + "\"");
        if (item.contains("args")) {
            if (!item["args"].is_array())
                WrongKind(item["args"], "a list of arguments", ctx);
            call.args = item["args"];
            // Keeps an empty "args" list apart from a missing one; WriteEvent preserves the
            // difference.
            call.hasArgs = true;
            // Must run before ctx.pointers is swapped, because a "$ptr" in the incoming arguments
            // still counts in the caller's list.
            std::vector<Object*> resolved = ResolveObjectArgs(call, ctx);
            std::vector<Object*>* saved = ctx.pointers;
            const auto* savedRemap = ctx.remap;
            // From here "$ptr" means an index into resolved. The remap is off because these
            // objects have already been through it.
            ctx.pointers = &resolved;
            ctx.remap = nullptr;
            Reflector check = Reflector::Invoking(*holder, call.method, call.args, ctx, true);
            holder->Reflect(check);
            // Put back before the next callback, whose references use the caller's list; resolved
            // ends with this block.
            ctx.pointers = saved;
            ctx.remap = savedRemap;
        }
        call.target = Ref<Object>(holder);
        e.AddPersistentCall(std::move(call));
        ctx.fieldPath.pop_back();
    }
}

Json WriteEvent(const EventBase& e, SerialContext& ctx) {
    Json list = Json::array();
    for (const auto& call : e.PersistentCalls()) {
        Json item = Json::object();
        // Writes the holder that ReadEvent stored, so a target given as an object may come back
        // with a "component".
        item["target"] = WriteObjectRef(call.target.Get(), ctx);
        item["method"] = call.method;
        if (call.hasArgs) {
            // Works on a copy, so the stored call keeps its "$ptr" arguments.
            Json args = call.args;
            // Each index is looked up in call.objects and written as a normal reference again. An
            // object destroyed since then is written as null.
            for (auto& a : args)
                if (a.is_object() && a.contains("$ptr"))
                    a = WriteObjectRef(call.objects.at(a["$ptr"].get<std::size_t>()).Get(), ctx);
            item["args"] = std::move(args);
        }
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace detail

} // namespace Engine
