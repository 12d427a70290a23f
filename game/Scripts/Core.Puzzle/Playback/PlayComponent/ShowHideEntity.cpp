/*
 * Ties the active state of `target` to a shared flag while this component is enabled. OnEnable
 * subscribes and then writes the starting value; OnDisable unsubscribes and leaves the target as
 * it is.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/ShowHideEntity.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(ShowHideEntity);

void ShowHideEntity::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("hideVar", hideVar);
    r.Field("target", target);
    r.Field("initValue", initValue);
    r.Method("OnHide", &ShowHideEntity::OnHide);
}

void ShowHideEntity::OnEnable() {
    if (!hideVar)
        return;
    hideSub_ = hideVar->AddListener(*this, [this](const bool& hide, const bool&) { OnHide(hide); });
    // Written after subscribing, so a change made by this write reaches OnHide too. The variable
    // is shared: every enable resets it for its other users as well.
    hideVar->SetValue(initValue);
}

void ShowHideEntity::OnDisable() {
    hideSub_.Reset();
}

void ShowHideEntity::OnHide(bool hide) {
    if (auto* t = target.Get())
        t->SetActive(!hide);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
