/*
 * Measures and places children in a grid of equal cells. ColumnCount is the base: RowCount,
 * PreferredSize and Arrange all build on it, so the measured block and the placed cells agree.
 * Arrange aligns that block inside the padding and hands each child's top-left corner to Place.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(GridLayoutGroup);

int GridLayoutGroup::ColumnCount() const {
    int n = static_cast<int>(Children().size());
    // At least one, because the row case below divides by it.
    int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return count;
    case Constraint::FixedRowCount:
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + count - 1) / count);
    case Constraint::Flexible:
        break;
    }
    RectTransform* own = OwnRect();
    float width = own ? own->GetRect().width - static_cast<float>(padding.Horizontal()) : 0.0f;
    float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // column that fits exactly.
    int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x) / step + 0.001f)) : 1;
    return std::max(1, fit);
}

int GridLayoutGroup::RowCount() const {
    int n = static_cast<int>(Children().size());
    int columns = ColumnCount();
    return (n + columns - 1) / columns;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(Children().size());
    // A single short row counts only the columns it uses, so 2 children in a 4-column grid are
    // aligned as a block 2 cells wide.
    int columns = std::min(ColumnCount(), std::max(n, 1));
    int rows = RowCount();
    auto extent = [](int count, float cell, float gap) {
        return count > 0 ? cell * static_cast<float>(count) + gap * static_cast<float>(count - 1) : 0.0f;
    };
    return {extent(n > 0 ? columns : 0, cellSize.x, spacing.x) + static_cast<float>(padding.Horizontal()),
            extent(rows, cellSize.y, spacing.y) + static_cast<float>(padding.Vertical())};
}

void GridLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (!own)
        return;
    Vector2 pad{static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
    Vector2 inner = own->GetRect().Size() - pad;
    Vector2 block = PreferredSize() - pad;
    Vector2 align = AlignmentFactor();
    // Free space of 90 with a factor of 0.5 moves the block by 45; a block larger than the space
    // gives a negative shift and spills over both sides.
    Vector2 origin{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
    int columns = ColumnCount();
    int i = 0;
    for (RectTransform* child : Children()) {
        int column = i % columns, row = i / columns;
        Vector2 topLeft = origin + Vector2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)};
        Place(*child, topLeft, cellSize);
        ++i;
    }
}

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("constraint", constraint);
    r.Field("constraintCount", constraintCount);
}

} // namespace Engine::UI
