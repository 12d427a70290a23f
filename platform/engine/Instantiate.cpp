/*
 * Copies an object tree in two passes: first the shape, recording which copy stands for which
 * original, then the field values, written to JSON and read back with references remapped. The
 * finished copy is renamed, placed without waking, posed, and woken last. The public overloads all
 * end in this one sequence.
 */
#include "platform/engine/Instantiate.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/Copy.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine {
namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;
using Pairs = std::vector<std::pair<const Component*, Component*>>;

// Looks up the dynamic type, so a subclass is recreated as itself and not as its base. An
// unregistered type throws before anything is placed in the world.
std::unique_ptr<Component> CreateLike(const Component& original) {
    const TypeInfo* info = TypeRegistry::FindByType(typeid(original));
    if (!info)
        throw std::logic_error("Instantiate: " + TypeRegistry::Demangle(typeid(original).name()) +
                               " cannot be copied: register it or add it with AddComponent<T>()");
    return std::unique_ptr<Component>(static_cast<Component*>(info->create().release()));
}

// Copies objects and components in the original's order and leaves the fields at their defaults.
// `map` serves the later remapping, and `pairs` lists the components whose fields still need
// copying.
std::unique_ptr<GameObject> CopyShape(const GameObject& src, CopyMap& map, Pairs& pairs) {
    auto dst = GameObject::CreateDetached(src.Name());
    dst->SetActive(src.ActiveSelf());
    dst->SetTag(src.Tag());
    dst->SetLayer(src.Layer());
    map[&src] = dst.get();
    auto components = src.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component* c = components[i].get();
        Component* copy = nullptr;
        // A plain Transform reuses the one CreateDetached made. A subclass fails this exact type
        // test and goes through AddComponentInstance, which swaps it into the first slot, so the
        // component order still matches.
        if (i == 0 && typeid(*c) == typeid(Transform))
            copy = dst->GetTransform();
        else
            copy = dst->AddComponentInstance(CreateLike(*c));
        map[c] = copy;
        pairs.emplace_back(c, copy);
    }
    for (int i = 0; i < src.ChildCount(); ++i)
        dst->AdoptChild(CopyShape(*src.GetChild(i), map, pairs), false);
    return dst;
}

void CopyFields(const Component& src, Component& dst, const CopyMap& map) {
    std::vector<Object*> pointers;
    SerialContext ctx;
    ctx.pointers = &pointers;
    ctx.objectPath = src.GetGameObject()->Path();
    Json fields = Json::object();
    Reflector writer = Reflector::Writing(fields, ctx);
    const_cast<Component&>(src).Reflect(writer);
    // Set only between the two passes: writing records the original's references, and reading
    // turns those found in the map into their copies.
    ctx.remap = &map;
    Reflector reader = Reflector::Reading(fields, ctx);
    dst.Reflect(reader);
    // The enabled state is carried over separately from the reflected fields. The cast of `dst`
    // holds because CreateLike gave it the same type as `src`.
    if (auto* from = dynamic_cast<const Behaviour*>(&src))
        Lifecycle::CopyEnabled(*from, static_cast<Behaviour&>(dst));
}

// Both routes attach the copy without waking it. If there is neither a parent nor a world, the
// exception frees the copy, which this function still owns.
GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent) {
    if (parent)
        return parent->GetGameObject()->AdoptChild(std::move(copy), false);
    World* w = World::Current();
    if (!w)
        throw std::logic_error("Instantiate needs a world or a parent");
    return w->ActiveSceneOrDefault()->AdoptRoot(std::move(copy), false);
}

GameObject* InstantiateAt(const GameObject* original, Transform* parent, const Vector3* position,
                          const Quaternion* rotation, const Object* find, Object** counterpart) {
    if (!original) {
        Log::Error("Instantiate: the original is none");
        return nullptr;
    }
    CopyMap map;
    auto copy = CopyTree(*original, map);
    // Only the root is renamed, and the suffix adds up: a copy of "Tile(Clone)" is named
    // "Tile(Clone)(Clone)".
    copy->SetName(original->Name() + "(Clone)");
    if (find && counterpart)
        *counterpart = map.count(find) ? map[find] : nullptr;
    GameObject* placed = Place(std::move(copy), parent);
    // The pose is set after placing, when the parent is known; a null pointer keeps the copied
    // value.
    if (position)
        placed->GetTransform()->SetPosition(*position);
    if (rotation)
        placed->GetTransform()->SetRotation(*rotation);
    // Waking comes last so that Awake and OnEnable see the final fields, parent and pose.
    Lifecycle::WakeTree(placed);
    return placed;
}

} // namespace

// Fields wait until the whole shape exists, because a component on the root may refer to one on a
// child that is copied later.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopyMap& map) {
    Pairs pairs;
    auto copy = CopyShape(original, map, pairs);
    for (auto& [src, dst] : pairs)
        CopyFields(*src, *dst, map);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return InstantiateAt(original, parent, nullptr, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return InstantiateAt(original, parent, &position, &rotation, nullptr, nullptr);
}

// A null prefab becomes a null original, so it is logged and gives null like any other.
GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    return InstantiateAt(prefab ? prefab->Root() : nullptr, parent, nullptr, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab* prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateAt(prefab ? prefab->Root() : nullptr, parent, &position, &rotation, nullptr, nullptr);
}

// Copies the owning object with all its children, not just the component. The counterpart is read
// from the copy map, where a component is always paired with a component, so the cast holds.
Component* InstantiateComponent(const Component* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is none");
        return nullptr;
    }
    Object* counterpart = nullptr;
    InstantiateAt(original->GetGameObject(), parent, nullptr, nullptr, original, &counterpart);
    return static_cast<Component*>(counterpart);
}

} // namespace Engine
