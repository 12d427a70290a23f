#pragma once

namespace Engine {
class Transform;
}

namespace Brasko::Extensions {

/// Replaces one component of a transform's world position (its local position when isLocal) and keeps
/// the other two. Each returns the same transform for chaining; the transform is required.
class TransformExtension {
public:
    TransformExtension() = delete;

    static Engine::Transform* SetX(Engine::Transform* transform, float value, bool isLocal = false);
    static Engine::Transform* SetY(Engine::Transform* transform, float value, bool isLocal = false);
    static Engine::Transform* SetZ(Engine::Transform* transform, float value, bool isLocal = false);
};

} // namespace Brasko::Extensions
