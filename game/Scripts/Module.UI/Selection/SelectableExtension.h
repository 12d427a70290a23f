#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Selectable.h"

namespace Brasko::Data {
class EasePairTweenConfig;
}
namespace Tovrin::Module::UI::Selection::Effect::Base {
class SelectableEffect;
}

namespace Tovrin::Module::UI::Selection {

/// A selectable element whose look comes from the effect components on its object, played as one sequence
/// whenever it becomes selected or not (the engine's own tint never runs for it).
class SelectableExtension : public Engine::UI::Selectable {
public:
    const Brasko::Data::EasePairTweenConfig* config = nullptr;
    bool selectOnHighlight = true;
    bool playEffOnHighlight = true;
    std::vector<Engine::Ref<Effect::Base::SelectableEffect>> effects;
    Engine::UI::SelectionState previousSelectionState = Engine::UI::SelectionState::Normal;

    /// Puts the running effects at their end at once, their steps included.
    void CompleteSeq();
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Module::UI::Selection
