/*
 * Holds a scene's root objects and hands them out as plain pointers while keeping ownership;
 * placing and waking a new root is left to Lifecycle.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine {

Scene::Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

// Defined here because destroying roots_ needs the complete GameObject, which the header only
// forward-declares.
Scene::~Scene() = default;

int Scene::BuildIndex() const {
    return SceneManager::BuildIndexOf(name_);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::AdoptRoot(std::unique_ptr<GameObject> root, bool wake) {
    GameObject* raw = root.get();
    Lifecycle::PutInContainer(std::move(root), nullptr, this, -1);
    if (wake)
        Lifecycle::WakeTree(raw);
    return raw;
}

} // namespace Engine
