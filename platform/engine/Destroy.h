#pragma once

namespace Engine {

class Object;
class GameObject;

/// Marks a game object (with its subtree) or a component for removal at the end of the frame; with a
/// delay, at the end of the first frame at least `delaySeconds` of scaled time later. Null is ignored;
/// a transform cannot be destroyed on its own (logged).
void Destroy(Object* object, float delaySeconds = 0.0f);
/// Removes at once: OnDisable, then OnDestroy, children first (see GameObject.h). For tests and tools.
void DestroyImmediate(Object* object);
/// Keeps a root object (or the root of the given object) across single scene loads.
void DontDestroyOnLoad(GameObject* object);

} // namespace Engine
