#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {

class GameObject;

/// Draws every renderer below its object as one unit at its own sorting order, so a figure made of
/// several sprites never interleaves with another figure.
class SortingGroup : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// The enabled groups on `object` and its ancestors, outermost first.
    static std::vector<const SortingGroup*> GroupsAbove(const GameObject* object);

    void Reflect(Reflector& r) override;

    int sortingOrder = 0;
};

} // namespace Engine
