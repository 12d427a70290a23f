/*
 * Drives a group of effect components from the selection state of a UI element. OnEnable collects
 * the effects, and DoStateTransition drops repeated states, reduces the rest to selected or not,
 * and joins the effects' tweens into one sequence. The config supplies ease, delay and duration;
 * without it the ease is linear and both times are zero.
 */
#include "game/Scripts/Module.UI/Selection/SelectableExtension.h"

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Extensions/SequenceExtension.h"
#include "game/Scripts/Module.UI/Selection/Effect/Base/SelectableEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Module::UI::Selection {

ENGINE_REGISTER(SelectableExtension);

using Engine::UI::SelectionState;

void SelectableExtension::Reflect(Engine::Reflector& r) {
    Selectable::Reflect(r);
    r.Field("config", config);
    r.Field("selectOnHighlight", selectOnHighlight);
    r.Field("playEffOnHighlight", playEffOnHighlight);
}

void SelectableExtension::OnEnable() {
    Selectable::OnEnable();
    previousSelectionState = CurrentSelectionState();
    // Emptied first so that enabling again does not list the same component twice. Effects added
    // to the object later are picked up at the next enable.
    effects.clear();
    for (auto* effect : GetComponents<Effect::Base::SelectableEffect>())
        effects.emplace_back(effect);
}

void SelectableExtension::CompleteSeq() {
    if (_seq.IsActive())
        _seq.Kill(true);
}

void SelectableExtension::DoStateTransition(SelectionState state, bool) {
    if (state == previousSelectionState)
        return;
    // Stored before the selection call below, so that a transition triggered by that call is
    // compared with the new state.
    previousSelectionState = state;
    if (state == SelectionState::Highlighted && selectOnHighlight)
        if (auto* system = Engine::UI::EventSystem::Current())
            system->SetSelectedGameObject(GetGameObject());
    // This returns before the kill further down, so a highlight without effects leaves a running
    // sequence untouched.
    if (state == SelectionState::Highlighted && !playEffOnHighlight)
        return;
    // Going from Highlighted to Pressed keeps isSelected true, so the effects run towards the
    // selected look again instead of back to normal.
    const bool isSelected = state == SelectionState::Highlighted || state == SelectionState::Pressed ||
                            state == SelectionState::Selected;
    const auto ease = config ? config->GetEase(isSelected) : ::Tween::Ease::Linear;
    const float delay = config ? (isSelected ? config->delayA : config->delayB) : 0.0f;
    const float duration = config ? config->duration : 0.0f;
    // Unlike CompleteSeq, this kill does not ask for completion, so the old sequence is dropped
    // without jumping to its end.
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    _seq.SetDelay(delay).SetLink(GetGameObject());
    for (auto& ref : effects) {
        auto* effect = ref.Get();
        if (!effect)
            continue;
        Brasko::Extensions::SequenceExtension::SafeJoin(_seq, effect->DoEffect(isSelected, duration, ease));
        // Placed at time 0, the callback runs with the start of the tweens and not after them. It
        // copies the ref and resolves it when it runs, as the effect may have gone by then.
        _seq.InsertCallback(0.0f, [ref, isSelected] {
            if (auto* e = ref.Get())
                e->DoCallback(isSelected);
        });
    }
}

} // namespace Tovrin::Module::UI::Selection
