#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

/// Places the children one after another along an axis (left to right, or top to bottom), `spacing`
/// apart, the whole row aligned in the padded rectangle by childAlignment. A group that controls the
/// children's width (height) stretches them across the padded rectangle on that axis when it is the
/// cross axis; along the main axis children keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    Vector2 PreferredSize() const override;
    void Arrange() override;

    void Reflect(Reflector& r) override;

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

} // namespace Engine::UI
