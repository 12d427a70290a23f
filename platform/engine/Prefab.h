#pragma once

#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"

namespace Engine {

/// A prefab file ({"$type": "Prefab", "name": ..., "components": [...], "children": [...]}): an object tree
/// kept as a template that never wakes. Instantiate copies it; a Ref field set to {"asset": "Prefabs/X"}
/// holds its root object (or the root's component of the field's type).
class Prefab : public Asset {
public:
    ~Prefab() override;
    GameObject* Root() const { return root_.get(); }
    void SetRoot(std::unique_ptr<GameObject> root);
    /// The prefab whose template tree holds `object`, or null.
    static const Prefab* Owning(const GameObject* object);

private:
    std::unique_ptr<GameObject> root_;
};

} // namespace Engine
