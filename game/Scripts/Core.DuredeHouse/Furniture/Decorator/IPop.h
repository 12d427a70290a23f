#pragma once

#include "platform/tween/Sequence.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator {

/// A short scale pop of a piece's graphic.
class IPop {
public:
    virtual ~IPop() = default;
    virtual ::Tween::Sequence Pop() = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator
