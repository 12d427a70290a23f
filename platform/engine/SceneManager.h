#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Signal.h"

namespace Engine {

class Scene;

enum class LoadSceneMode {
    Single,   // every object of the loaded scenes goes, except those kept across loads
    Additive, // the scene joins the loaded ones
};

/// A requested scene load; it completes at the start of a later frame.
class SceneLoadOperation {
public:
    bool IsDone() const { return done_; }
    /// 0 until the load ran, 1 after (loading is synchronous once its frame comes).
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    /// False when the scene could not be loaded (the error is logged).
    bool Succeeded() const { return succeeded_; }
    /// While false the load waits; it runs at the start of the first frame after it is set true.
    bool allowSceneActivation = true;
    /// Kept for callers that set a loading priority; loads run in request order.
    int priority = 0;

private:
    friend class World;
    bool done_ = false;
    bool succeeded_ = false;
};

/// Scene loading for game code; acts on the current world. Names are scene names ("Title", found as
/// content/Scenes/Title.json) or content paths ("Scenes/Title", "Scenes/Title.json"), and stay inside the
/// content folder.
class SceneManager {
public:
    /// Takes effect at the start of the next frame.
    static std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    /// The scene at `buildIndex` in the build list; an index outside it is logged and loads nothing.
    static std::shared_ptr<SceneLoadOperation> LoadScene(int buildIndex,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    /// Takes effect at the start of the next frame; unknown names are logged.
    static void UnloadScene(std::string_view name);
    /// The scenes of the game in build order: content/Game.json's "scenes" list unless set.
    static const std::vector<std::string>& BuildList();
    /// Replaces the content's list; an empty list goes back to the content's.
    static void SetBuildList(std::vector<std::string> scenes);
    /// The scene's position in the build list, or -1.
    static int BuildIndexOf(std::string_view sceneName);
    /// The loaded scenes in load order (the kept-alive objects' scene is not listed).
    static std::vector<Scene*> LoadedScenes();
    static int SceneCount();
    static Scene* GetSceneByName(std::string_view name);
    /// The scene new root objects go to: the last one loaded alone, or set explicitly.
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    /// Raised after a scene's objects woke.
    static Signal<Scene*, LoadSceneMode>& SceneLoaded();
    /// Raised after a scene's objects were destroyed.
    static Signal<const std::string&>& SceneUnloaded();
};

} // namespace Engine
