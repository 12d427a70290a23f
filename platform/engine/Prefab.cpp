/*
 * Maps the root object of each template to its prefab, so that Owning can climb from an object to
 * its topmost parent and look that up. SetRoot and the destructor keep the table in step with
 * root_.
 */
#include "platform/engine/Prefab.h"

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<const GameObject*, const Prefab*>& Roots() {
    // Never destroyed: assets are torn down at exit after ordinary statics.
    static auto* roots = new std::unordered_map<const GameObject*, const Prefab*>();
    return *roots;
}

} // namespace

Prefab::~Prefab() {
    if (root_)
        Roots().erase(root_.get());
}

void Prefab::SetRoot(std::unique_ptr<GameObject> root) {
    // The old entry must go before its root is freed, or a new object at the same address could
    // pass for this template.
    if (root_)
        Roots().erase(root_.get());
    root_ = std::move(root);
    if (root_)
        Roots()[root_.get()] = this;
}

const Prefab* Prefab::Owning(const GameObject* object) {
    if (!object)
        return nullptr;
    while (object->Parent())
        object = object->Parent();
    auto it = Roots().find(object);
    return it == Roots().end() ? nullptr : it->second;
}

} // namespace Engine
