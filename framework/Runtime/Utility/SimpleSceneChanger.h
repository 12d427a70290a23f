#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

namespace Brasko::Utility {

/// Loads a scene, by name or build index, some frames after it starts.
class SimpleSceneChanger : public Engine::Behaviour {
public:
    enum class SceneType : int { Name = 0, Index = 1 };

    SceneType sceneType = SceneType::Name;
    std::string targetScene;
    int targetIndex = 0;
    Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single;
    int frameDelay = 0;

    /// Waits `frameDelay` frames and loads; the wait is deliberately not tied to this object.
    Tasks::Task<void> Load();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
};

} // namespace Brasko::Utility
