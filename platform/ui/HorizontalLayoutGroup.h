#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Places its children in one row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace Engine::UI
