/*
 * Shared lookup for the players that can sit beside either a skeleton component or a skeleton
 * graphic. One function fills both references at wake time, the other turns them into a single
 * animation state when needed.
 */
#include "framework/Runtime/Skeletal/SkeletonLookup.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Brasko::Skeletal {

bool FindSkeletonOrLeave(Engine::Behaviour& self, const char* className,
                         Engine::Ref<::Skeletal::SkeletonComponent>& anim,
                         Engine::Ref<::Skeletal::SkeletonGraphic>& graphic) {
    anim = self.GetComponent<::Skeletal::SkeletonComponent>();
    graphic = self.GetComponent<::Skeletal::SkeletonGraphic>();
    if (anim || graphic)
        return true;
    Engine::Log::Error(self.GetGameObject()->Path() + ": " + className +
                       ": the skeleton component is missing");
    // Removes only the behaviour; its object stays. The path is logged before that.
    Engine::Destroy(&self);
    return false;
}

::Skeletal::AnimationState* StateOf(const Engine::Ref<::Skeletal::SkeletonComponent>& anim,
                                    const Engine::Ref<::Skeletal::SkeletonGraphic>& graphic) {
    // A component that has no state yet does not end the search; the graphic is tried next.
    if (auto* a = anim.Get())
        if (auto* state = a->GetAnimationState())
            return state;
    if (auto* g = graphic.Get())
        return g->GetAnimationState();
    return nullptr;
}

} // namespace Brasko::Skeletal
