/*
 * Sorts renderers by keys that are built once, before the sort, so comparing two of them neither
 * asks the camera nor looks up groups again. The first level that differs decides; later levels
 * are not looked at.
 */
#include "platform/render/RenderSorting.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace Engine {

std::vector<SortLevel> RenderSorting::KeyFor(const Renderer& renderer, const Camera& camera) {
    std::vector<SortLevel> key;
    for (const SortingGroup* g : SortingGroup::GroupsAbove(renderer.GetGameObject()))
        key.push_back({g->sortingOrder, camera.SortDepth(g->GetTransform()->Position()), g->InstanceId()});
    key.push_back({renderer.sortingOrder, camera.SortDepth(renderer.SortPosition()), renderer.InstanceId()});
    return key;
}

bool RenderSorting::DrawsBefore(const std::vector<SortLevel>& a, const std::vector<SortLevel>& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // With orders {0, 9} against {1, 0}, the first key wins at level 0 and its inner 9 never
        // counts.
        if (a[i].order != b[i].order)
            return a[i].order < b[i].order;
        // Farther items go first so that nearer ones are painted over them.
        if (a[i].depth != b[i].depth)
            return a[i].depth > b[i].depth;
        if (a[i].tieBreak != b[i].tieBreak)
            return a[i].tieBreak < b[i].tieBreak;
    }
    // Reached when all shared levels match. Two identical keys give false, which std::sort
    // requires of its comparison.
    return a.size() < b.size();
}

std::vector<Renderer*> RenderSorting::Order(const std::vector<Renderer*>& renderers, const Camera& camera) {
    struct Item {
        Renderer* renderer;
        std::vector<SortLevel> key;
    };
    std::vector<Item> items;
    items.reserve(renderers.size());
    for (Renderer* r : renderers)
        items.push_back({r, KeyFor(*r, camera)});
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& item : items)
        out.push_back(item.renderer);
    return out;
}

} // namespace Engine
