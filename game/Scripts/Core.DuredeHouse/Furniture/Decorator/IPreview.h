#pragma once

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator {

/// Tints a piece's graphic as a preview, or back to normal.
class IPreview {
public:
    virtual ~IPreview() = default;
    virtual void TogglePreview(bool enable, bool skipAnim) = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator
