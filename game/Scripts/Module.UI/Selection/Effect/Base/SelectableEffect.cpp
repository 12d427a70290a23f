/*
 * The base effect returns an empty tween, which suits effects that work only through DoCallback.
 */
#include "game/Scripts/Module.UI/Selection/Effect/Base/SelectableEffect.h"

namespace Tovrin::Module::UI::Selection::Effect::Base {

::Tween::Tween SelectableEffect::DoEffect(bool, float, ::Tween::Ease) {
    return {};
}

} // namespace Tovrin::Module::UI::Selection::Effect::Base
