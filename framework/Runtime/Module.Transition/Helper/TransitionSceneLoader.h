#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace Brasko::Module::Transition::Helper {

/// A scene's side of the transitions in scene data: uncovers when the scene starts, and loads
/// `targetScene` behind a covering transition when told (from an interface event, or by itself
/// `autoStartDelay` seconds after the start when that is 0 or more).
class TransitionSceneLoader : public Engine::Behaviour {
public:
    /// Covers with `effectIndex` and loads `targetScene` once covered.
    void LoadTargetScene();

    void Reflect(Engine::Reflector& r) override;

    bool uncoverOnStart = true;
    int effectIndex = 0;
    std::string targetScene;
    /// Seconds after the start until LoadTargetScene runs by itself; below 0: never.
    float autoStartDelay = -1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float waited_ = 0.0f;
    bool started_ = false;
};

} // namespace Brasko::Module::Transition::Helper
