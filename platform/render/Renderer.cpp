/*
 * Keeps one shared list of enabled renderers, extended by OnEnable and shortened by OnDisable.
 * Overrides must call both base versions: skipping the first leaves the renderer unlisted,
 * skipping the second leaves a pointer that can outlive it.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

const std::vector<Renderer*>& Renderer::EnabledRenderers() {
    return Registry();
}

void Renderer::OnEnable() {
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Registry(), this);
}

Vector3 Renderer::SortPosition() const {
    return GetTransform()->Position();
}

void Renderer::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("sortingOrder", sortingOrder);
}

} // namespace Engine
