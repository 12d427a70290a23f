#pragma once

#include <vector>

namespace Engine {

class Camera;
class Renderer;

/// One level of a draw-order key: a sorting group, or the renderer itself.
struct SortLevel {
    int order = 0;      // lower draws first
    float depth = 0.0f; // larger (farther along the camera's sort axis) draws first
    int tieBreak = 0;   // creation order keeps equal items stable
};

/// The order in which a camera draws its renderers. A renderer's key lists its sorting groups, outermost
/// first, then itself; keys compare level by level, so everything inside a group draws together at the
/// group's place, and only within the group do the members' own orders count.
class RenderSorting {
public:
    static std::vector<SortLevel> KeyFor(const Renderer& renderer, const Camera& camera);
    static bool DrawsBefore(const std::vector<SortLevel>& a, const std::vector<SortLevel>& b);
    /// The renderers in drawing order for `camera`.
    static std::vector<Renderer*> Order(const std::vector<Renderer*>& renderers, const Camera& camera);
};

} // namespace Engine
