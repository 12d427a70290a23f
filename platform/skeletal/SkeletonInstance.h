#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Reflector.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/Skeleton.h"

namespace Engine {
class RenderBackend;
}

namespace Skeletal {

/// What the world skeleton component and the interface skeleton graphic share: the data and start-up
/// fields, and the skeleton and animation state made from them. Both are made on first use, so that code
/// may set the data after adding the component.
class SkeletonInstance {
public:
    const SkeletonData* skeletonData = nullptr;
    std::string initialSkinName;   // empty keeps the default skin
    std::string startingAnimation; // played on track 0 when made; empty for none
    bool startingLoop = true;
    float timeScale = 1.0f;
    Engine::Color color = Engine::Color::White();
    bool flipX = false;

    void ReflectFields(Engine::Reflector& r);

    /// Makes the skeleton and state when the data is set and they are not made yet (or the data changed).
    /// `owner` names the component in error lines.
    bool Ensure(const std::string& owner);
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    AnimationState* GetState() { return state_.get(); }
    /// Advances the state by delta seconds (times timeScale) and poses the skeleton.
    void Tick(float delta);

    /// Maps a point of skeleton space to backend pixels.
    using ToPixel = std::function<Engine::Vector2(Engine::Vector2 skeletonPoint)>;
    /// Draws the attachments in draw order, tinted by `tint` (the skeleton's and the owner's colour).
    static void Draw(const Skeleton& skeleton, Engine::Color tint, const ToPixel& toPixel,
                     Engine::RenderBackend& backend);

private:
    const SkeletonData* madeFrom_ = nullptr;
    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
};

} // namespace Skeletal
