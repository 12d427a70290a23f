#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"

namespace Engine {

class GameObject;
class Scene;

/// Builds object trees from content JSON. A scene file is {"$type": "Scene", "objects": [<object>...]};
/// an object is {"name", "active", "tag", "layer", "transform": {"$type"?, "position", "rotation",
/// "scale", ...}, "components": [{"$type": "Camera", "enabled"?, <fields>}...], "children": [...]}, or a
/// prefab placed in it: {"prefab": "Prefabs/Cat", "name"?, "active"?, "transform"?, "components"? (added),
/// "children"? (added), "overrides"?: [{"object"?: "Lid", "component": "Linker", "fields": {...}}]}.
/// Everything is checked before anything is used: a broken file throws one ContentError and builds nothing.
class SceneLoader {
public:
    /// Objects nest at most this many levels deep, counting those that placed prefabs bring.
    static constexpr int MaxObjectDepth = 256;

    /// A scene from a file, not yet loaded into the world.
    static std::unique_ptr<Scene> LoadFile(const std::filesystem::path& file, std::string name,
                                           std::string path);
    /// A scene from JSON text; `file` names it in errors.
    static std::unique_ptr<Scene> LoadText(std::string_view text, std::string name, std::string file);
    /// Detached root objects from a list of object definitions; `file` names them in errors.
    static std::vector<std::unique_ptr<GameObject>> BuildObjects(const Json& objects,
                                                                 const std::string& file);
    /// One detached object tree (a prefab's template).
    static std::unique_ptr<GameObject> BuildObject(const Json& object, const std::string& file);
    /// An object tree back to content JSON (tools).
    static Json ObjectToJson(const GameObject& object);
};

} // namespace Engine
