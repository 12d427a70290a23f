#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

/// Places its children in cells of one size, filling rows left to right from the top. The column count
/// is as many as fit the padded width (Flexible, at least one), a fixed number of columns, or as many
/// as a fixed number of rows needs. The whole block is aligned in the padded rectangle.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    /// Columns and rows the children take now.
    int ColumnCount() const;
    int RowCount() const;
    Vector2 PreferredSize() const override;
    void Arrange() override;

    void Reflect(Reflector& r) override;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine::UI
