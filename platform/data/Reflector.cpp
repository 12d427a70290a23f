/*
 * Converts references, callback lists and maths values between JSON and live objects, and offers
 * the entry points for whole objects and named methods. Each entry point builds a SerialContext
 * and a Reflector in one mode, then runs the object's own Reflect, which calls back into the
 * readers and writers here. The context is shared down the whole call: it carries the field path
 * for errors and decides whether references are paths or indexes into a pointer list. Reading a
 * callback list also uses the invoking mode, to find its methods and check their arguments.
 */
#include "platform/data/Reflector.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Assets.h"
#include "platform/data/Prefab.h"
#include "platform/engine/Component.h"

namespace Engine {

// Readers push onto fieldPath before a nested value and pop after it succeeds, so at this point
// the path names the failing value. Nothing pops it when this throws.
void SerialContext::Fail(const std::string& problem) const {
    throw ContentError(file, objectPath, FieldText(), problem);
}

std::string SerialContext::FieldText() const {
    std::string text;
    for (const auto& part : fieldPath) {
        // Index parts attach without a dot: "onClick", "[0]", "args[1]" gives
        // "onClick[0].args[1]".
        if (!text.empty() && !part.starts_with("["))
            text += ".";
        text += part;
    }
    return text;
}

// The Reflector keeps pointers to target and args and a view of the method name, so all three must
// outlive it.
Reflector Reflector::Invoking(Object& target, std::string_view method, const Json& args, SerialContext& ctx,
                              bool checkOnly, bool eventArgs) {
    Reflector r(Mode::Invoke, nullptr, nullptr, ctx);
    r.target_ = &target;
    r.method_ = method;
    r.args_ = &args;
    r.checkOnly_ = checkOnly;
    r.eventArgs_ = eventArgs;
    return r;
}

// Leaves args_ null, which is how WantsMethod tells a probe from a call.
Reflector Reflector::Probing(Object& target, std::string_view method, SerialContext& ctx) {
    Reflector r(Mode::Invoke, nullptr, nullptr, ctx);
    r.target_ = &target;
    r.method_ = method;
    return r;
}

bool Reflector::WantsMethod(std::string_view name) {
    if (mode_ != Mode::Invoke || found_ || name != method_)
        return false;
    // Set before anything is called, so the first declaration of a name wins and a later one with
    // the same name in the same pass is skipped. A probe stops here: it records the match but
    // returns false, so Method never touches the arguments.
    found_ = true;
    return args_ != nullptr;
}

// Must run after Reflect, since consumed_ holds only the keys that Field has taken by then.
void Reflector::RejectUnknown(const std::vector<std::string_view>& allowed) const {
    if (mode_ != Mode::Read || !in_->is_object())
        return;
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        const std::string& key = it.key();
        if (std::find(consumed_.begin(), consumed_.end(), key) != consumed_.end())
            continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            continue;
        // Pushed so that the error names the unknown key itself; no pop is needed because Fail
        // throws.
        ctx_->fieldPath.push_back(key);
        ctx_->Fail("unknown field");
    }
}

namespace detail {

void WrongKind(const Json& j, const char* expected, SerialContext& ctx) {
    ctx.Fail(std::string("expected ") + expected + ", got " + JsonKindName(j));
}

float ReadFloat(const Json& j, SerialContext& ctx) {
    if (!j.is_number())
        WrongKind(j, "a number", ctx);
    return static_cast<float>(j.get<double>());
}

// Fills count floats in a row from out. Callers pass the address of a first member such as &v.x,
// so the maths types must keep these members adjacent and in JSON order. A list of the wrong
// length is reported as the wrong kind.
void ReadFloats(const Json& j, float* out, std::size_t count, SerialContext& ctx, const char* what) {
    if (!j.is_array() || j.size() != count)
        WrongKind(j, what, ctx);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = ReadFloat(j[i], ctx);
}

Json Floats(std::initializer_list<float> values) {
    Json a = Json::array();
    for (float v : values)
        a.push_back(static_cast<double>(v));
    return a;
}

void ReadQuaternion(const Json& j, Quaternion& q, SerialContext& ctx) {
    // The list length picks the form: three numbers are Euler angles, four are x, y, z, w stored
    // as given, without normalising. Writing uses four, so a written rotation does not pass
    // through angles again.
    if (j.is_array() && j.size() == 3) {
        Vector3 euler;
        ReadFloats(j, &euler.x, 3, ctx, "Euler angles");
        q = Quaternion::Euler(euler);
        return;
    }
    if (!j.is_array() || j.size() != 4)
        WrongKind(j, "3 Euler angles or a quaternion [x, y, z, w]", ctx);
    ReadFloats(j, &q.x, 4, ctx, "a quaternion");
}

void ReadColor(const Json& j, Color& c, SerialContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Checking every digit first means std::stoi below cannot fail. The cast to unsigned char
        // is needed because std::isxdigit is undefined for negative char values.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  std::all_of(s.begin() + 1, s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
        if (!ok)
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        // "#FF8000" gives 255/255 = 1, 128/255 ≈ 0.502 and 0, with alpha 1 because there is no
        // fourth pair.
        auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        c = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        WrongKind(j, "a colour [r, g, b, a] or \"#RRGGBBAA\"", ctx);
    // Alpha starts at 1 so that a list of three numbers is opaque. Unlike the text form, these
    // numbers are neither divided by 255 nor clamped.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i)
        parts[i] = ReadFloat(j[i], ctx);
    c = Color(parts[0], parts[1], parts[2], parts[3]);
}

void ReadRect(const Json& j, Rect& r, SerialContext& ctx) {
    if (j.is_array()) {
        ReadFloats(j, &r.x, 4, ctx, "a rectangle [x, y, width, height]");
        return;
    }
    if (!j.is_object())
        WrongKind(j, "a rectangle {\"x\", \"y\", \"width\", \"height\"}", ctx);
    // In the object form a member left out keeps the value r already had, while the list form
    // needs all four numbers.
    Reflector reader = Reflector::Reading(j, ctx);
    reader.Field("x", r.x);
    reader.Field("y", r.y);
    reader.Field("width", r.width);
    reader.Field("height", r.height);
    reader.RejectUnknown();
}

namespace {

// Every member of a reference object must be one of `allowed`.
void CheckMembers(const Json& j, std::initializer_list<const char*> allowed, SerialContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
        if (!ok)
            ctx.Fail("unknown member \"" + it.key() + "\" in a reference");
    }
}

Object* ComponentNamed(GameObject* go, const std::string& typeName, const std::string& where, SerialContext& ctx) {
    std::string error;
    const TypeInfo* info = TypeRegistry::FindByName(typeName, &error);
    if (!info)
        ctx.Fail(error);
    // The first match in component order wins when several components fit the type.
    for (auto& c : go->Components())
        if (info->isInstance(c.get()))
            return c.get();
    ctx.Fail("\"" + where + "\" has no component " + typeName);
}

Asset* LoadReferencedAsset(const std::string& path, SerialContext& ctx) {
    try {
        return Assets::Load(path);
    } catch (const ContentError& e) {
        // Throws again with the referring file and field in front, keeping the inner message, so a
        // failure deep in a chain of assets shows each step that led to it.
        ctx.Fail("cannot load asset \"" + path + "\": " + e.what());
    }
}

} // namespace

Object* ReadObjectRef(const Json& j, SerialContext& ctx, bool wantGameObject) {
    if (j.is_null())
        return nullptr;
    if (!j.is_object())
        WrongKind(j, "null, {\"ref\": ...} or {\"asset\": ...}", ctx);
    // The index form counts only while the context has a pointer list; without one, "$ptr" reaches
    // CheckMembers and is rejected as unknown. When copying, an object inside the copied tree maps
    // to its copy and any other object stays as it is. at() throws on an index outside the list.
    if (auto p = j.find("$ptr"); p != j.end() && ctx.pointers) {
        Object* o = ctx.pointers->at(p->get<std::size_t>());
        if (ctx.remap)
            if (auto it = ctx.remap->find(o); it != ctx.remap->end())
                return it->second;
        return o;
    }
    CheckMembers(j, {"ref", "asset", "component"}, ctx);
    std::string component;
    if (auto c = j.find("component"); c != j.end()) {
        if (!c->is_string())
            WrongKind(*c, "a component type name", ctx);
        component = c->get<std::string>();
        if (wantGameObject)
            ctx.Fail("a reference to a game object takes no \"component\"");
    }
    GameObject* go = nullptr;
    std::string where;
    // "asset" is looked up first, so "ref" is not read when both are present.
    if (auto a = j.find("asset"); a != j.end()) {
        if (!a->is_string())
            WrongKind(*a, "an asset path", ctx);
        where = a->get<std::string>();
        Asset* asset = LoadReferencedAsset(where, ctx);
        auto* prefab = dynamic_cast<Prefab*>(asset);
        if (!prefab) {
            if (!component.empty())
                ctx.Fail("\"component\" applies only to object references and prefabs");
            return asset;
        }
        // A prefab stands for its root game object here, so the result can be a GameObject or one
        // of its components. ReadAssetRef returns the Prefab itself instead.
        go = prefab->Root();
    } else if (auto r = j.find("ref"); r != j.end()) {
        if (!r->is_string())
            WrongKind(*r, "an object path", ctx);
        where = r->get<std::string>();
        // findObject is set only while a scene or prefab loads, so a "ref" read through FromJson,
        // for example, fails here.
        if (!ctx.findObject)
            ctx.Fail("object references are allowed only in scenes and prefabs");
        go = ctx.findObject(where);
        if (!go)
            ctx.Fail("no object \"" + where + "\"");
    } else {
        ctx.Fail("a reference needs \"ref\" or \"asset\"");
    }
    return component.empty() ? go : ComponentNamed(go, component, where, ctx);
}

Json WriteObjectRef(const Object* o, SerialContext& ctx) {
    if (!o)
        return nullptr;
    if (ctx.pointers) {
        // The object goes to the end of the list and its index into the JSON: the third one stored
        // becomes {"$ptr": 2}. The same object written twice gets two entries.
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
    // Only a prefab's root can be named by the asset path, matching how ReadObjectRef resolves it;
    // an object deeper inside is written by its object path.
    if (const Prefab* prefab = Prefab::Owning(go); prefab && go == prefab->Root())
        ref["asset"] = prefab->Path();
    else
        ref["ref"] = go ? go->Path() : std::string();
    if (component)
        ref["component"] = TypeRegistry::NameOf(*component);
    return ref;
}

Asset* ReadAssetRef(const Json& j, SerialContext& ctx) {
    if (j.is_null())
        return nullptr;
    // The remap table is not consulted, so a copied object goes on pointing at the same asset as
    // the source.
    if (j.is_object() && j.contains("$ptr") && ctx.pointers)
        return dynamic_cast<Asset*>(ctx.pointers->at(j["$ptr"].get<std::size_t>()));
    if (!j.is_object() || !j.contains("asset"))
        WrongKind(j, "null or {\"asset\": \"<path>\"}", ctx);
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
        if (!a.is_object() || !(a.contains("ref") || a.contains("asset") || a.contains("$ptr")))
            continue;
        ctx.fieldPath.push_back("args[" + std::to_string(i) + "]");
        Object* o = ReadObjectRef(a, ctx, false);
        ctx.fieldPath.pop_back();
        // objects and resolved grow together, so one index is valid in both. It counts object
        // arguments, not positions: in [5, {"ref": "A"}, {"ref": "B"}] A gets 0 and B gets 1. A
        // null argument is skipped above and stays null.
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
    // Reading replaces the event's persistent calls instead of adding to them.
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
        // A callback may target a game object while one of its components declares the method. The
        // holder found here is what the call stores as its target, since InvokeMethod looks at the
        // given object alone and does not search components.
        Object* holder = FindMethodHolder(*target, call.method);
        if (!holder)
            ctx.Fail("\"" + target->Name() + "\" has no method \"" + call.method + "\"");
        if (item.contains("args")) {
            if (!item["args"].is_array())
                WrongKind(item["args"], "a list of arguments", ctx);
            call.args = item["args"];
            // Keeps an explicit empty list apart from a missing "args"; WriteEvent writes the
            // member back only when this is set.
            call.hasArgs = true;
            std::vector<Object*> resolved = ResolveObjectArgs(call, ctx);
            std::vector<Object*>* saved = ctx.pointers;
            const auto* savedRemap = ctx.remap;
            // The arguments now hold indexes into resolved, not into the list of a surrounding
            // copy, so that list is swapped out for the check. The remap is cleared because
            // ReadObjectRef has already applied it to these objects. Both are put back before the
            // next callback is read.
            ctx.pointers = &resolved;
            ctx.remap = nullptr;
            // With checkOnly the arguments are converted to the parameter types but the method is
            // not called, so a wrong count or kind fails at load and not when the event fires.
            Reflector check = Reflector::Invoking(*holder, call.method, call.args, ctx, true);
            holder->Reflect(check);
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
        item["target"] = WriteObjectRef(call.target.Get(), ctx);
        item["method"] = call.method;
        if (call.hasArgs) {
            // Works on a copy because the stored indexes refer to call.objects and must stay as
            // they are. In the copy each index becomes a full reference, or a new index into
            // ctx.pointers while objects are being copied.
            Json args = call.args;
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

Json ToJson(const Object& object) {
    SerialContext ctx;
    Json out = Json::object();
    out["$type"] = TypeRegistry::NameOf(object);
    Reflector writer = Reflector::Writing(out, ctx);
    // Reflect is not const because the same declaration also reads; in write mode Field only reads
    // the value.
    const_cast<Object&>(object).Reflect(writer);
    return out;
}

// Fields missing from the JSON keep their current values, and an error part way leaves the fields
// read before it changed.
void FromJson(Object& object, const Json& json, const std::string& file) {
    SerialContext ctx;
    ctx.file = file;
    if (!json.is_object())
        detail::WrongKind(json, "an object", ctx);
    Reflector reader = Reflector::Reading(json, ctx);
    object.Reflect(reader);
    reader.RejectUnknown({"$type", "$name"});
}

// True means the name was found on the target itself. Object arguments given as {"$ptr": index}
// need pointers to be set; otherwise they are rejected.
bool InvokeMethod(Object& target, std::string_view method, const Json& args, bool eventArgs,
                  std::vector<Object*>* pointers) {
    SerialContext ctx;
    ctx.objectPath = target.Name();
    ctx.pointers = pointers;
    Reflector r = Reflector::Invoking(target, method, args, ctx, false, eventArgs);
    target.Reflect(r);
    return r.MethodFound();
}

// Runs Reflect with a probe, so nothing is called and no field changes. The target's own
// declaration comes before those of its components, which are tried in order; null means none
// declares the method.
Object* FindMethodHolder(Object& target, std::string_view method) {
    SerialContext ctx;
    auto declares = [&](Object& o) {
        Reflector probe = Reflector::Probing(o, method, ctx);
        o.Reflect(probe);
        return probe.MethodFound();
    };
    if (declares(target))
        return &target;
    if (auto* go = dynamic_cast<GameObject*>(&target))
        for (auto& c : go->Components())
            if (declares(*c))
                return c.get();
    return nullptr;
}

} // namespace Engine
