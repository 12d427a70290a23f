#pragma once

#include <memory>
#include <unordered_map>

namespace Engine {

class GameObject;
class Object;

/// A detached deep copy of an object tree, references into the tree remapped; `map` receives every
/// original object and component with its copy. Engine internal (Instantiate and the scene loader).
std::unique_ptr<GameObject> CopyTree(const GameObject& original,
                                     std::unordered_map<const Object*, Object*>& map);

} // namespace Engine
