/*
 * Delivers a broadcast in two passes: it gathers at most one listener per game object under the
 * active roots, then calls those that still exist.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"

#include <unordered_set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Ref.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity {

void IEntityAnimListener::Broadcast(EntityAnimType animType) {
    std::vector<Engine::Ref<Engine::Component>> targets;
    std::unordered_set<const Engine::GameObject*> seen;
    for (Engine::GameObject* root : Engine::AllRootObjects()) {
        if (!root->ActiveInHierarchy())
            continue;
        for (IEntityAnimListener* listener : root->GetComponentsInChildren<IEntityAnimListener>()) {
            // The interface is not a component itself, so this cast is what yields the owning
            // object and something a Ref can hold.
            auto* component = dynamic_cast<Engine::Component*>(listener);
            if (component && seen.insert(component->GetGameObject()).second)
                targets.emplace_back(component);
        }
    }
    // An earlier listener may have destroyed this target. Its Ref then gives null, and so does the
    // cast.
    for (const auto& target : targets)
        if (auto* listener = dynamic_cast<IEntityAnimListener*>(target.Get()))
            listener->OnAnimation(animType);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity
