/*
 * Gives a core its owner first, since the handle refers to it weakly.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"

namespace Tween {

Tween Register(std::shared_ptr<TweenCore> core) {
    TweenManager::Add(core);
    return Tween(core);
}

} // namespace Tween
