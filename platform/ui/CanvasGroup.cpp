/*
 * Combines the canvas groups that apply to an object by walking from it up through its parents and
 * folding each active, enabled group into one running result.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::UI {

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::SetAlpha(float a) {
    alpha = Mathf::Clamp01(a);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    Effect effect;
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled())
                continue;
            // Alpha multiplies and the flags can only turn off, so a parent can dim or block its
            // subtree but cannot undo a child's restriction.
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // The group that ignores its parents has already been counted: with alpha 0.5 here and
            // 0.4 on the parent the result is 0.5, not 0.2.
            if (group->ignoreParentGroups)
                return effect;
        }
    }
    return effect;
}

void CanvasGroup::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("alpha", alpha);
    r.Field("interactable", interactable);
    r.Field("blocksRaycasts", blocksRaycasts);
    r.Field("ignoreParentGroups", ignoreParentGroups);
}

} // namespace Engine::UI
