#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Brasko::Utility {

/// Wraps an offset that something else animates into [0, 1] and applies it as the renderer's main
/// texture offset, on its own material or the shared one.
class SimpleSpriteScroller : public Engine::Behaviour {
public:
    enum class RenderMode : int { Instance = 0, Shared = 1 };
    enum class UpdateMode : int { EachFrame = 0, LateInFrame = 1, PhysicsStep = 2 };
    static constexpr const char* MainTex = "_MainTex";

    Engine::Vector2 offset{0.0f, 0.0f};
    UpdateMode updateMode = UpdateMode::EachFrame;
    RenderMode renderMode = RenderMode::Instance;

    void Apply();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::MeshRenderer> _render;
    Engine::Material* _mat = nullptr;
};

} // namespace Brasko::Utility
