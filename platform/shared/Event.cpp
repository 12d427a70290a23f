#include "platform/shared/Event.h"

namespace Shared {

EventAssetBase::EventAssetBase() {
    resetHook_ = Engine::FrameHooks::AddResetHook([this] { ClearListeners(); });
}

EventAssetBase::~EventAssetBase() { Engine::FrameHooks::Remove(resetHook_); }

} // namespace Shared
