/*
 * Has a reset hook restore each variable's value, then drop its listeners.
 */
#include "platform/shared/VariableBase.h"

namespace Shared {

VariableBase::VariableBase() {
    resetHook_ = Engine::FrameHooks::AddResetHook([this] {
        ResetToInitialValue();
        ClearListeners();
    });
}

} // namespace Shared
