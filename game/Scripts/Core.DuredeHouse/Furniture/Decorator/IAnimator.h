#pragma once

#include "platform/tween/Sequence.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator {

/// A piece's own animation while a cat uses it.
class IAnimator {
public:
    virtual ~IAnimator() = default;
    virtual ::Tween::Sequence StartAnimation() = 0;
    virtual ::Tween::Sequence EndAnimation() = 0;
    virtual void CancelAnimation() = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator
