#pragma once

#include "platform/engine/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// Fades and gates a whole interface subtree. Nested groups multiply their alphas and AND their flags,
/// unless a group ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups = v; }

    /// The combined effect of every enabled group on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject* object);

    void Reflect(Reflector& r) override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
