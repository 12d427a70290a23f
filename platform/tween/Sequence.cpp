/*
 * Makes a sequence core, registers it with TweenManager and returns its handle.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"

namespace Tween {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

} // namespace Tween
