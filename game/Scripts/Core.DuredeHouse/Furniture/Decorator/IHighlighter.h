#pragma once

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator {

/// Highlights a piece while a dragged cat is over it.
class IHighlighter {
public:
    virtual ~IHighlighter() = default;
    virtual void Highlight(bool enable) = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator
