/*
 * Turns JSON into game objects and game objects back into JSON. Loading passes through text
 * parsing and a check of the top-level keys to a Builder, which makes the whole object tree while
 * queueing a note for each transform, component and override whose fields must be read. When the
 * tree stands, the queue is worked through in order, with references looked up by path among the
 * finished roots. The queue points into the parsed JSON, so that JSON has to stay alive and
 * unmoved until the build call returns. Saving is one recursive walk that leaves out default
 * values.
 */
#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/detail/Copy.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine {
namespace {

// Builds objects first and reads component fields second, so references may point anywhere in the file.
class Builder {
public:
    // One Builder serves one build call: the queue and root list are never cleared, so a second
    // call would read the first call's entries again.
    explicit Builder(std::string file) { ctx_.file = std::move(file); }

    // Root pointers are recorded before fields are read because Find searches roots_. They stay
    // valid while the vector grows, since growth moves the unique_ptrs and not the objects they
    // own.
    std::vector<std::unique_ptr<GameObject>> BuildList(const Json& objects) {
        if (!objects.is_array())
            Fail("", "objects", std::string("expected a list of objects, got ") + JsonKindName(objects));
        std::vector<std::unique_ptr<GameObject>> roots;
        for (const Json& o : objects) {
            roots.push_back(Build(o, "", {}, 1));
            roots_.push_back(roots.back().get());
        }
        ReadFields();
        return roots;
    }

    // Single-root counterpart of BuildList. The extra keys are accepted on this object alone; its
    // children are built with an empty extra list.
    std::unique_ptr<GameObject> BuildOne(const Json& object, std::initializer_list<std::string_view> extra) {
        auto root = Build(object, "", extra, 1);
        roots_.push_back(root.get());
        ReadFields();
        return root;
    }

private:
    // One postponed field read. Both pointers are non-owning: target belongs to the tree being
    // built and json lies inside the caller's document. The allowed entries are views, so they
    // must refer to text that outlives the queue, as the string literals used here do.
    struct Pending {
        Object* target;
        const Json* json;
        std::string objectPath;
        std::string label;
        std::vector<std::string_view> allowed;
    };

    [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& problem) {
        throw ContentError(ctx_.file, path, field, problem);
    }

    // Reads an optional key at once instead of queueing it. A missing key returns the fallback
    // untouched. The location is stored in the shared context before ReadValue, so that a problem
    // found there is tied to this object and key.
    template <class T> T Member(const Json& j, const char* key, T fallback, const std::string& path) {
        auto it = j.find(key);
        if (it == j.end())
            return fallback;
        ctx_.objectPath = path;
        ctx_.fieldPath = {key};
        T value{};
        ReadValue(*it, value, ctx_);
        return value;
    }

    // Calls fail for a key found in neither list, so a misspelt key stops the load instead of
    // being silently ignored. It relies on fail throwing; if fail returned, the loop would carry
    // on with the next key.
    static void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed,
                          std::initializer_list<std::string_view> extra,
                          const std::function<void(const std::string&)>& fail) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto is = [&](std::string_view k) { return k == it.key(); };
            if (std::none_of(allowed.begin(), allowed.end(), is) &&
                std::none_of(extra.begin(), extra.end(), is))
                fail(it.key());
        }
    }

    // `depth`: the object's level, 1 for a root.
    std::unique_ptr<GameObject> Build(const Json& j, const std::string& parentPath,
                                      std::initializer_list<std::string_view> extra, int depth) {
        // Checked before anything else, so recursion stops at the limit however deep the input
        // goes. The object's own name is not read yet, which is why the error is placed at the
        // parent's path.
        if (depth > SceneLoader::MaxObjectDepth)
            throw ContentDepthError(ctx_.file, parentPath, "children", TooDeep());
        if (!j.is_object())
            Fail(parentPath, "",
                 std::string("an object definition must be a JSON object, got ") + JsonKindName(j));
        // The name is read ahead of the key check so that later errors can give the full path.
        // With parent "Room" and name "Door" the path is "Room/Door"; a root's path is just its
        // name.
        std::string name = Member<std::string>(j, "name", "GameObject", parentPath);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // A prefab placement accepts a different set of keys, so it branches off before the plain
        // object's keys are checked.
        if (j.contains("prefab"))
            return BuildPrefabInstance(j, path, extra, depth);
        CheckKeys(j, {"name", "active", "tag", "layer", "transform", "components", "children"}, extra,
                  [&](const std::string& key) { Fail(path, key, "unknown field"); });
        auto go = GameObject::CreateDetached(name);
        ApplyCommon(*go, j, path);
        if (auto t = j.find("transform"); t != j.end())
            BuildTransform(*go, *t, path);
        if (auto cs = j.find("components"); cs != j.end())
            BuildComponents(*go, *cs, path);
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array())
                Fail(path, "children", std::string("expected a list of objects, got ") + JsonKindName(*ch));
            // Children count one level deeper and get no extra keys. Their queue entries land
            // after this object's own transform and components, so fields are read parent first.
            for (const Json& c : *ch)
                go->AdoptChild(Build(c, path, {}, depth + 1), false);
        }
        return go;
    }

    static std::string TooDeep() {
        return "objects nest deeper than " + std::to_string(SceneLoader::MaxObjectDepth) + " levels";
    }

    // Levels of objects in a tree, counted without recursion: a prefab made in code may be deep.
    static int TreeHeight(const GameObject& root) {
        // Pairs each object with its level, the root being 1, and keeps the largest level seen. A
        // root with one child that itself has one child gives 3; a lone root gives 1.
        int height = 0;
        std::vector<std::pair<const GameObject*, int>> open{{&root, 1}};
        while (!open.empty()) {
            auto [object, level] = open.back();
            open.pop_back();
            height = std::max(height, level);
            for (int i = 0; i < object->ChildCount(); ++i)
                open.emplace_back(object->GetChild(i), level + 1);
        }
        return height;
    }

    // The fallbacks are the object's current values, so a key missing from the JSON changes
    // nothing. For a placed prefab this means that its own active flag, tag and layer survive
    // unless the placement sets them.
    void ApplyCommon(GameObject& go, const Json& j, const std::string& path) {
        go.SetActive(Member<bool>(j, "active", go.ActiveSelf(), path));
        go.SetTag(Member<std::string>(j, "tag", go.Tag(), path));
        go.SetLayer(Member<int>(j, "layer", go.Layer(), path));
    }

    std::unique_ptr<GameObject> BuildPrefabInstance(const Json& j, const std::string& path,
                                                    std::initializer_list<std::string_view> extra,
                                                    int depth) {
        CheckKeys(
            j,
            {"prefab", "name", "active", "tag", "layer", "transform", "components", "children", "overrides"},
            extra, [&](const std::string& key) { Fail(path, key, "unknown field"); });
        // Build has already found the "prefab" key, which this const lookup depends on: operator[]
        // on a const object cannot insert a missing key.
        if (!j["prefab"].is_string())
            Fail(path, "prefab", std::string("expected a prefab path, got ") + JsonKindName(j["prefab"]));
        std::string prefabPath = j["prefab"].get<std::string>();
        Prefab* prefab = nullptr;
        // The depth error has to be caught first and passed on unchanged, keeping its type through
        // nested prefabs. Other content errors are wrapped with the place in this file that asked
        // for the prefab.
        try {
            prefab = dynamic_cast<Prefab*>(Assets::Load(prefabPath));
        } catch (const ContentDepthError&) {
            throw;
        } catch (const ContentError& e) {
            Fail(path, "prefab", "cannot load prefab \"" + prefabPath + "\": " + e.what());
        }
        if (!prefab)
            Fail(path, "prefab", "\"" + prefabPath + "\" is not a prefab");
        // The prefab's root sits at this depth, so its deepest object is at depth + height - 1: a
        // prefab 4 levels high placed at level 3 reaches level 6. This is tested before the copy,
        // so an oversized tree is never cloned.
        if (int height = TreeHeight(*prefab->Root()); depth + height - 1 > SceneLoader::MaxObjectDepth)
            throw ContentDepthError(ctx_.file, path, "prefab",
                                    TooDeep() + " (the prefab \"" + prefabPath + "\" is " +
                                        std::to_string(height) + " levels deep)");
        std::unordered_map<const Object*, Object*> map;
        auto go = CopyTree(*prefab->Root(), map);
        // Without a "name" key the copy keeps the prefab's own name.
        go->SetName(Member<std::string>(j, "name", go->Name(), path));
        ApplyCommon(*go, j, path);
        if (auto t = j.find("transform"); t != j.end()) {
            if (!t->is_object())
                Fail(path, "transform", std::string("expected an object, got ") + JsonKindName(*t));
            if (t->contains("$type"))
                Fail(path, "transform.$type", "a placed prefab keeps its prefab's transform type");
            // No extra key is allowed here, unlike in BuildTransform, because "$type" has just
            // been rejected. Fields not listed in the JSON are not mentioned to the reader as
            // allowed or required; the copied transform is the target.
            pending_.push_back({go->GetTransform(), &*t, path, "transform", {}});
        }
        // These components are added to the ones copied from the prefab. To change a copied
        // component, the file uses "overrides" instead.
        if (auto cs = j.find("components"); cs != j.end())
            BuildComponents(*go, *cs, path);
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array())
                Fail(path, "children", std::string("expected a list of objects, got ") + JsonKindName(*ch));
            for (const Json& c : *ch)
                go->AdoptChild(Build(c, path, {}, depth + 1), false);
        }
        // Overrides come last so that they can also target components and children added by this
        // placement. Being queued last, their values are applied after any earlier entry for the
        // same component.
        if (auto ov = j.find("overrides"); ov != j.end())
            BuildOverrides(*go, *ov, path);
        return go;
    }

    // [{"object": "Lid", "component": "Linker", "fields": {...}}]: field values for parts of a placed prefab.
    void BuildOverrides(GameObject& root, const Json& list, const std::string& path) {
        if (!list.is_array())
            Fail(path, "overrides", std::string("expected a list of overrides, got ") + JsonKindName(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& o = list[i];
            std::string field = "overrides[" + std::to_string(i) + "]";
            if (!o.is_object() || !o.contains("component") || !o["component"].is_string() ||
                !o.contains("fields") || !o["fields"].is_object())
                Fail(path, field, "an override is {\"object\"?, \"component\", \"fields\": {...}}");
            CheckKeys(o, {"object", "component", "fields"}, {},
                      [&](const std::string& key) { Fail(path, field + "." + key, "unknown field"); });
            // Without an "object" key the override applies to the placed root itself. Otherwise
            // the path is relative to that root and does not include its name.
            GameObject* target = &root;
            std::string targetPath = path;
            if (auto obj = o.find("object"); obj != o.end()) {
                if (!obj->is_string())
                    Fail(path, field + ".object", "expected a path inside the prefab");
                Transform* t = root.GetTransform()->Find(obj->get<std::string>());
                if (!t)
                    Fail(path, field + ".object",
                         "no object \"" + obj->get<std::string>() + "\" in the prefab");
                target = t->GetGameObject();
                targetPath = path + "/" + obj->get<std::string>();
            }
            const TypeInfo* info = FindType(o["component"], path, field + ".component");
            Component* component = nullptr;
            // Takes the first component in list order that matches the type; with two matches on
            // one object, the second cannot be reached by an override.
            for (auto& c : target->Components())
                if (!component && info->isInstance(c.get()))
                    component = c.get();
            if (!component)
                Fail(targetPath, field + ".component", "the object has no component " + info->name);
            // The whole "fields" object is read as the component's data, so no additional keys are
            // allowed in it.
            pending_.push_back({component, &o["fields"], targetPath, info->name, {}});
        }
    }

    void BuildTransform(GameObject& go, const Json& t, const std::string& path) {
        if (!t.is_object())
            Fail(path, "transform", std::string("expected an object, got ") + JsonKindName(t));
        if (auto type = t.find("$type"); type != t.end()) {
            const TypeInfo* info = FindType(*type, path, "transform.$type");
            // Has to pass before the object is created, because the static_cast below does no
            // check of its own.
            if (!info->isTransform)
                Fail(path, "transform.$type", "\"" + info->name + "\" is not a transform type");
            go.AddComponentInstance(
                std::unique_ptr<Component>(static_cast<Component*>(info->create().release())));
        }
        // GetTransform is called after a typed transform has been added, so the queue holds the
        // transform the object has now and not one fetched earlier. "$type" is allowed because it
        // was handled here and is not a field.
        pending_.push_back({go.GetTransform(), &t, path, "transform", {"$type"}});
    }

    void BuildComponents(GameObject& go, const Json& list, const std::string& path) {
        if (!list.is_array())
            Fail(path, "components", std::string("expected a list of components, got ") + JsonKindName(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            std::string field = "components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("$type"))
                Fail(path, field, "a component is an object with \"$type\"");
            const TypeInfo* info = FindType(c["$type"], path, field + ".$type");
            // Transforms are refused here even though they are components, since they have their
            // own key. The test also guards the unchecked cast that follows.
            if (!info->isComponent || info->isTransform)
                Fail(path, field + ".$type",
                     "\"" + info->name +
                         (info->isTransform ? "\" goes in \"transform\"" : "\" is not a component type"));
            auto component = std::unique_ptr<Component>(static_cast<Component*>(info->create().release()));
            // The enabled flag is set while the component is still unattached, so it already has
            // its value when the object receives it. A missing key leaves the flag as the
            // component was created.
            if (auto e = c.find("enabled"); e != c.end()) {
                auto* b = dynamic_cast<Behaviour*>(component.get());
                if (!b)
                    Fail(path, info->name + ".enabled", "only behaviours have an enabled flag");
                Lifecycle::SetEnabledFlag(*b, Member<bool>(c, "enabled", true, path));
            }
            // Ownership moves to the object, so the returned raw pointer is what the queue keeps.
            // "$type" and "enabled" are already consumed and must be let through by the
            // unknown-key check.
            Component* raw = go.AddComponentInstance(std::move(component));
            pending_.push_back({raw, &c, path, info->name, {"$type", "enabled"}});
        }
    }

    // Never returns null: a value that is not a string or a name the registry does not know ends
    // in a thrown error, so callers use the result directly.
    const TypeInfo* FindType(const Json& type, const std::string& path, const std::string& field) {
        if (!type.is_string())
            Fail(path, field, std::string("expected a type name, got ") + JsonKindName(type));
        std::string error;
        const TypeInfo* info = TypeRegistry::FindByName(type.get<std::string>(), &error);
        if (!info)
            Fail(path, field, error);
        return info;
    }

    // Must run after the trees are complete and roots_ is filled. The lookup function captures
    // this Builder, so it is usable only while the Builder lives. Each entry resets the error
    // location, then rejects keys that Reflect did not take and the entry does not allow.
    void ReadFields() {
        ctx_.findObject = [this](const std::string& p) { return Find(p); };
        for (auto& p : pending_) {
            ctx_.objectPath = p.objectPath;
            ctx_.fieldPath = {p.label};
            Reflector reader = Reflector::Reading(*p.json, ctx_);
            p.target->Reflect(reader);
            reader.RejectUnknown(p.allowed);
        }
    }

    // Splits at the first slash: "Room/Door/Handle" looks for a root "Room", then "Door/Handle"
    // below it. Roots may share a name; if the rest is not found under one, the next match is
    // tried. Without a slash the first root of that name wins. Returns null if nothing matches.
    GameObject* Find(const std::string& path) const {
        auto slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->Name() != first)
                continue;
            if (slash == std::string::npos)
                return root;
            if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1)))
                return t->GetGameObject();
        }
        return nullptr;
    }

    // Shared by all reads, so its object and field paths describe the latest read and must be set
    // anew before each one.
    SerialContext ctx_;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
};

} // namespace

std::unique_ptr<Scene> SceneLoader::LoadFile(const std::filesystem::path& file, std::string name,
                                             std::string path) {
    // The label names the file in error messages and carries the extension exactly once:
    // "levels/one" and "levels/one.json" both give "levels/one.json".
    std::string label = path.ends_with(".json") ? path : path + ".json";
    auto scene = LoadText(ReadContentText(file, label), std::move(name), label);
    return scene;
}

std::unique_ptr<Scene> SceneLoader::LoadText(std::string_view text, std::string name, std::string file) {
    Json json = ParseContentJson(text, file);
    if (!json.is_object())
        throw ContentError(file, "", "", "a scene file holds a JSON object");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "$type" && it.key() != "objects")
            throw ContentError(file, "", it.key(), "unknown field");
    // "$type" may be left out, but if present it must be "Scene".
    if (auto t = json.find("$type"); t != json.end() && *t != "Scene")
        throw ContentError(file, "", "$type", "a scene file has \"$type\": \"Scene\"");
    // The scene's path drops the 5 characters of ".json", so "levels/one.json" becomes
    // "levels/one".
    std::string path = file.ends_with(".json") ? file.substr(0, file.size() - 5) : file;
    auto scene = std::make_unique<Scene>(std::move(name), path);
    // Read in place: a copy of the tree would be a recursive walk over whatever the file holds.
    static const Json none = Json::array();
    // A missing "objects" key yields an empty scene. The empty array is static and const so that
    // both branches can be bound by reference without copying.
    auto found = json.find("objects");
    const Json& objects = found != json.end() ? *found : none;
    // The parsed document is a local of this function and so outlives the build, as the Builder's
    // queued pointers require. The roots join the scene only after all their fields are read, so
    // an error on the way leaves no partly filled scene behind.
    auto roots = BuildObjects(objects, file);
    for (auto& r : roots)
        scene->AdoptRoot(std::move(r), false);
    return scene;
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildObjects(const Json& objects,
                                                                   const std::string& file) {
    Builder builder(file);
    return builder.BuildList(objects);
}

// "$type" and "$name" are let through on the outermost object but not interpreted here.
std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& object, const std::string& file) {
    Builder builder(file);
    return builder.BuildOne(object, {"$type", "$name"});
}

// Active, tag and layer are written only when they differ from true, "Untagged" and 0. A placed
// prefab is written as an ordinary object with all its parts, since no "prefab" key is ever
// produced.
Json SceneLoader::ObjectToJson(const GameObject& object) {
    SerialContext ctx;
    Json out = Json::object();
    out["name"] = object.Name();
    if (!object.ActiveSelf())
        out["active"] = false;
    if (object.Tag() != "Untagged")
        out["tag"] = object.Tag();
    if (object.Layer() != 0)
        out["layer"] = object.Layer();
    Json components = Json::array();
    auto list = object.Components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Json c = Json::object();
        const Component& component = *list[i];
        // The first component is written as the transform and needs "$type" only if its exact type
        // is not plain Transform. The typeid of a reference gives the runtime type, so derived
        // transforms are recognised. Later components always get "$type", which BuildComponents
        // demands.
        if (i > 0 || typeid(component) != typeid(Transform))
            c["$type"] = TypeRegistry::NameOf(*list[i]);
        // Written only for disabled behaviours; other components have no such flag, and
        // BuildComponents refuses the key on them.
        if (auto* b = dynamic_cast<const Behaviour*>(list[i].get()); b && !b->Enabled())
            c["enabled"] = false;
        Reflector writer = Reflector::Writing(c, ctx);
        list[i]->Reflect(writer);
        // The transform goes under its own key, so an object with three components gives one
        // "transform" and a "components" list of two.
        if (i == 0)
            out["transform"] = std::move(c);
        else
            components.push_back(std::move(c));
    }
    if (!components.empty())
        out["components"] = std::move(components);
    if (object.ChildCount() > 0) {
        Json children = Json::array();
        for (int i = 0; i < object.ChildCount(); ++i)
            children.push_back(ObjectToJson(*object.GetChild(i)));
        out["children"] = std::move(children);
    }
    return out;
}

} // namespace Engine
