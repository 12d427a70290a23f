#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

struct RenderContext;

/// Base of the components that cameras draw (sprites, meshes, particles). Cameras order them by sorting
/// group, then sorting order, then distance along the camera's sort axis (see RenderSorting).
class Renderer : public Behaviour {
public:
    /// Every enabled renderer, in the order they were enabled.
    static const std::vector<Renderer*>& EnabledRenderers();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// The point whose distance orders this renderer among equals.
    virtual Vector3 SortPosition() const;
    virtual void Draw(const RenderContext& context) = 0;

    void Reflect(Reflector& r) override;

    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
