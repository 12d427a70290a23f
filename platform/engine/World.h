#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/SceneManager.h"

namespace Engine {

class GameObject;
class Scene;

/// Registers a function that runs when a world starts, before its first scene loads (singletons reset
/// their static instance here). Returns true so that it can initialise a static.
bool RegisterStartupHook(std::function<void()> fn);

/// Owns the loaded scenes and runs the frames. One world exists at a time; creating and destroying it
/// runs the frame hooks' reset hooks and resets Time, so each world is a fresh run.
class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that exists now, or null.
    static World* Current();

    /// Runs one frame through every phase (see FrameHooks.h) with the given unscaled duration.
    void Step(float unscaledDelta);
    /// The number of frames stepped.
    std::int64_t FramesStepped() const;

    /// An empty loaded scene made in code; it becomes the active scene when there is none.
    Scene* CreateScene(std::string name);
    /// Loads at once rather than next frame; logs the error and returns null when the scene is broken.
    /// A name from content stays inside the content folder, as SceneManager's requests do; only a name from
    /// the command line (the program's --scene) may be the path of a .json file anywhere.
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive,
                        SceneNameSource source = SceneNameSource::Content);
    /// Registers scene text under a name, found before content files; tests use this.
    void AddSceneSource(std::string name, std::string json);

    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene);
    /// The active scene, made as "Untitled" when nothing is loaded yet.
    Scene* ActiveSceneOrDefault();
    std::vector<Scene*> LoadedScenes() const;
    /// The scene that holds the objects kept across loads.
    Scene* KeptScene();
    /// Every live scene in update order: loaded scenes in load order, then the kept scene.
    std::vector<Scene*> LiveScenes() const;

    std::shared_ptr<SceneLoadOperation> RequestLoad(std::string_view name, LoadSceneMode mode);
    void RequestUnload(std::string_view name);

    struct State;
    State& Internal() { return *state_; }

private:
    void RunSceneRequests();
    void RunFixedSteps();
    std::unique_ptr<State> state_;
};

} // namespace Engine
