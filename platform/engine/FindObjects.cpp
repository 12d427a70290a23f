/*
 * Collects the root objects scene by scene, in the order LiveScenes gives them; without a world
 * the result is empty.
 */
#include "platform/engine/FindObjects.h"

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace Engine {

std::vector<GameObject*> AllRootObjects() {
    std::vector<GameObject*> out;
    World* w = World::Current();
    if (!w)
        return out;
    for (Scene* s : w->LiveScenes())
        for (GameObject* r : s->GetRootGameObjects())
            out.push_back(r);
    return out;
}

} // namespace Engine
