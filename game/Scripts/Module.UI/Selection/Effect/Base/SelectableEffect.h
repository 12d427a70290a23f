#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Module::UI::Selection::Effect::Base {

/// One part of a selectable element's look as it is selected or let go: a tween, a step at its start, or
/// both.
class SelectableEffect : public Engine::Behaviour {
public:
    /// The tween towards the selected or the normal look; none (a dead handle) by default.
    virtual ::Tween::Tween DoEffect(bool isSelected, float duration, ::Tween::Ease ease);
    virtual void DoCallback(bool isSelected) { (void)isSelected; }
};

} // namespace Tovrin::Module::UI::Selection::Effect::Base
