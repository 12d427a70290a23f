#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Places its children in one column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine::UI
