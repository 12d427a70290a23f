#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// A loaded scene: an ordered list of root objects. The world owns its scenes.
class Scene {
public:
    Scene(std::string name, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name ("Title"); its path is its content path ("Scenes/Title") or file.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    /// The scene's position in the build list (SceneManager::BuildList), or -1.
    int BuildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }
    /// True while the scene is one of the world's scenes (objects in it wake and update).
    bool IsLoaded() const { return loaded_; }

    /// Appends a detached object as the last root (waking it when the scene is loaded).
    GameObject* AdoptRoot(std::unique_ptr<GameObject> root, bool wake = true);

private:
    friend class GameObject;
    friend class Transform;
    friend struct Lifecycle;
    friend class World;
    std::string name_;
    std::string path_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

} // namespace Engine
