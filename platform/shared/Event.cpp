/*
 * Has a reset hook clear the listeners of each event asset.
 */
#include "platform/shared/Event.h"

namespace Shared {

EventAssetBase::EventAssetBase() {
    resetHook_ = Engine::FrameHooks::AddResetHook([this] { ClearListeners(); });
}

} // namespace Shared
