/*
 * Finds the enabled sorting groups that enclose an object, and reflects a group's order.
 */
#include "platform/render/SortingGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(SortingGroup);

std::vector<const SortingGroup*> SortingGroup::GroupsAbove(const GameObject* object) {
    std::vector<const SortingGroup*> groups;
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<SortingGroup>(); g && g->Enabled())
            groups.push_back(g);
    // The walk climbs from the object to its root, so the list is turned round to put the
    // outermost group first.
    std::reverse(groups.begin(), groups.end());
    return groups;
}

void SortingGroup::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("sortingOrder", sortingOrder);
}

} // namespace Engine
