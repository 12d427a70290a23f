#pragma once

#include "platform/engine/Ref.h"

namespace Engine::UI {

class Selectable;

/// How a selectable hands the selection on for each direction: not at all, by geometry on one or both
/// axes, or to explicitly named neighbours.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    void Reflect(Reflector& r);
};

} // namespace Engine::UI
