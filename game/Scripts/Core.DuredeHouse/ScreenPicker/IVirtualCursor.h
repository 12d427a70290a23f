#pragma once

#include "platform/engine/Math/Vector3.h"

namespace Tovrin::Core::DuredeHouse::ScreenPicker {

/// What the picker needs of the virtual cursor: the world point under it. The press and the release
/// reach the picker's OnMouseDown and OnMouseUp through scene wiring.
class IVirtualCursor {
public:
    virtual ~IVirtualCursor() = default;
    virtual Engine::Vector3 CursorPosition() const = 0;
};

} // namespace Tovrin::Core::DuredeHouse::ScreenPicker
