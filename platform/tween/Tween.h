#pragma once

#include <memory>

#include "platform/tween/TweenHandle.h"

namespace Tween {

/// A handle on one tween (see TweenHandle). Made by the factory functions (Tween::To, Tween::Move, ...).
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

/// Hands a new core to the tween manager and returns its handle; extensions that build their own value
/// tweens (rect transforms, cameras, materials) go through here or through Tween::To.
Tween Register(std::shared_ptr<TweenCore> core);

} // namespace Tween
