/*
 * Runs the game world: its lifetime, the frame sequence, and the loading and unloading of scenes.
 * Step drives a frame through a fixed order of hooks, scene requests, starts, fixed steps, updates
 * and a final sweep of due destroys. Load and unload requests are queued and carried out near the
 * start of a step, while LoadSceneNow acts at once. Unloaded scenes are parked in deadScenes and
 * freed when a step ends, so pointers to them last through the frame that unloads them.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Lifecycle.h"
#include "platform/engine/detail/WorldState.h"

namespace Engine {
namespace {

World* current = nullptr;

std::vector<std::function<void()>>& StartupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Longest stretch of game time one frame's fixed steps may cover, so a stall does not spiral.
constexpr double MaxFixedCatchUp = 1.0 / 3.0;

} // namespace

// Hooks stay registered for the whole run and are called for each world created afterwards; one
// added while a world exists first runs with the next world.
bool RegisterStartupHook(std::function<void()> fn) {
    StartupHooks().push_back(std::move(fn));
    return true;
}

// The check comes before current is set, so a refused second world leaves the first one in place.
World::World() : state_(std::make_unique<State>()) {
    if (current)
        throw std::logic_error("only one Engine::World may exist at a time");
    // Set ahead of the hooks so that they can reach this world through Current().
    current = this;
    // Held apart from the scenes list, which is why a Single load does not destroy its objects.
    state_->kept = std::make_unique<Scene>("DontDestroyOnLoad", "");
    state_->kept->loaded_ = true;
    FrameHooks::RunResetHooks();
    Time::Reset();
    Application::ResetRunState();
    for (auto& hook : StartupHooks())
        GuardedCall(hook);
}

World::~World() {
    // Hooks may still make objects (even scenes) while the world goes; a few passes catch them.
    for (int pass = 0; pass < 4; ++pass) {
        // Records whether a scene still had roots before this pass destroyed them. A normal
        // shutdown therefore takes two passes: one that destroys and one that finds nothing and
        // stops.
        bool any = false;
        for (Scene* s : LiveScenes()) {
            any = any || s->RootCount() > 0;
            Lifecycle::DestroySceneObjects(s);
        }
        state_->graveyard.clear();
        if (!any)
            break;
    }
    FrameHooks::RunResetHooks();
    Time::Reset();
    state_->graveyard.clear();
    // Cleared last, so code that runs during the teardown can still call Current().
    current = nullptr;
}

World* World::Current() {
    return current;
}

std::int64_t World::FramesStepped() const {
    return state_->frames;
}

// The order of phases is a contract for hooks and behaviours. Scene requests come before
// RunStarts, and fixed steps come before Update.
void World::Step(float unscaledDelta) {
    if (state_->stepping) {
        Log::Error("World.Step: a frame cannot start inside another frame");
        return;
    }
    state_->stepping = true;
    ++state_->frames;
    Time::BeginFrame(unscaledDelta);
    FrameHooks::Run(FramePhase::Input);
    RunSceneRequests();
    FrameHooks::Run(FramePhase::SceneLoads);
    Lifecycle::RunStarts();
    FrameHooks::Run(FramePhase::Start);
    RunFixedSteps();
    // Runnable is asked just before each call, so what an earlier behaviour did in this loop is
    // taken into account.
    for (Behaviour* b : Lifecycle::UpdateList())
        if (Lifecycle::Runnable(b))
            Lifecycle::CallUpdate(b);
    FrameHooks::Run(FramePhase::Update);
    FrameHooks::Run(FramePhase::UpdateTasks);
    FrameHooks::Run(FramePhase::Tweens);
    for (Behaviour* b : Lifecycle::UpdateList())
        if (Lifecycle::Runnable(b))
            Lifecycle::CallLateUpdate(b);
    FrameHooks::Run(FramePhase::LateUpdate);
    FrameHooks::Run(FramePhase::LateTasks);
    FrameHooks::Run(FramePhase::Render);
    FrameHooks::Run(FramePhase::EndOfFrame);
    // Destroys requested by the end-of-frame hooks are swept in the same frame.
    auto pending = std::move(state_->pendingDestroy);
    // With the list moved out, destroys requested during the sweep collect in the emptied one and
    // wait for the next frame.
    state_->pendingDestroy.clear();
    // Due times are compared with scaled time, so a delayed destroy does not come closer while the
    // time scale is 0.
    double now = Time::TimeSinceStart();
    for (auto& p : pending) {
        if (p.due > now + 1e-9) {
            state_->pendingDestroy.push_back(std::move(p));
            continue;
        }
        // If the target resolves to null, both casts give null and the entry is simply dropped.
        Object* o = p.target.Get();
        if (auto* go = dynamic_cast<GameObject*>(o))
            Lifecycle::DestroyObject(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            Lifecycle::DestroyComponent(c);
    }
    state_->graveyard.clear();
    state_->deadScenes.clear();
    state_->stepping = false;
}

// Spends accumulated scaled time in fixed steps and carries the rest over. With a step of 0.02, a
// frame of 0.05 runs two steps and leaves 0.01; another 0.05 then makes 0.06 and runs three. The
// cap limits a long frame to 16 steps, or 17 with a carried remainder.
void World::RunFixedSteps() {
    auto& acc = state_->fixedAccumulator;
    // Must be read outside the fixed-step flag, since DeltaTime returns the fixed step while it is
    // set.
    acc += std::min<double>(Time::DeltaTime(), MaxFixedCatchUp);
    const double step = Time::FixedDeltaTime();
    // The small tolerance keeps steps that float rounding would push a hair past the boundary.
    while (acc + 1e-7 >= step) {
        acc -= step;
        Time::SetInFixedStep(true);
        for (Behaviour* b : Lifecycle::UpdateList())
            if (Lifecycle::Runnable(b))
                Lifecycle::CallFixedUpdate(b);
        FrameHooks::Run(FramePhase::FixedUpdate);
        Time::SetInFixedStep(false);
    }
}

// The new scene becomes active only if none is, and SceneLoaded is not raised for it.
Scene* World::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(name, "");
    Scene* raw = scene.get();
    raw->loaded_ = true;
    state_->scenes.push_back(std::move(scene));
    if (!state_->active)
        state_->active = raw;
    return raw;
}

// A later source under the same name replaces the earlier one.
void World::AddSceneSource(std::string name, std::string json) {
    state_->sources[std::move(name)] = std::move(json);
}

namespace {

// A scene registered as text (tests), else whatever the content layer finds under that name.
std::unique_ptr<Scene> BuildScene(const World::State& state, std::string_view name, SceneNameSource source) {
    // Registered text takes precedence over content of the same name.
    if (auto it = state.sources.find(name); it != state.sources.end())
        return ContentLoader::Current().LoadSceneText(it->second, std::string(name),
                                                      std::string(name) + ".json");
    return ContentLoader::Current().LoadScene(name, source);
}

} // namespace

Scene* World::LoadSceneNow(std::string_view name, LoadSceneMode mode, SceneNameSource source) {
    std::unique_ptr<Scene> scene;
    try {
        // The new scene is built before any old one is touched, so a failed load leaves the
        // current scenes as they were.
        scene = BuildScene(*state_, name, source);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return nullptr;
    } catch (const std::exception& e) {
        // Content readers turn every problem into a ContentError; anything else still must not end the run.
        Log::Error("scene \"" + std::string(name) + "\": cannot be loaded: " + e.what());
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // The list is emptied and active cleared first, so code that runs while old objects are
        // destroyed does not find the outgoing scenes among the loaded ones.
        auto old = std::move(state_->scenes);
        state_->scenes.clear();
        state_->active = nullptr;
        for (auto& s : old) {
            Lifecycle::DestroySceneObjects(s.get());
            s->loaded_ = false;
            // Copied before the scene is moved away, because s is null after that and the
            // listeners need the name.
            std::string oldName = s->Name();
            state_->deadScenes.push_back(std::move(s));
            SceneManager::SceneUnloaded().Raise(oldName);
        }
    }
    // The scene is marked loaded, listed and, where it applies, made active before its roots wake,
    // so waking code already sees it in place. SceneLoaded listeners run after the waking.
    Scene* raw = scene.get();
    raw->loaded_ = true;
    state_->scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !state_->active)
        state_->active = raw;
    Lifecycle::WakeRoots(raw->GetRootGameObjects());
    SceneManager::SceneLoaded().Raise(raw, mode);
    return raw;
}

Scene* World::ActiveScene() const {
    return state_->active;
}

// Null, unloaded and kept scenes are ignored without a message, and the active scene stays as it
// was.
void World::SetActiveScene(Scene* scene) {
    if (scene && scene->IsLoaded() && scene != state_->kept.get())
        state_->active = scene;
}

Scene* World::ActiveSceneOrDefault() {
    if (!state_->active)
        CreateScene("Untitled");
    return state_->active;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : state_->scenes)
        out.push_back(s.get());
    return out;
}

Scene* World::KeptScene() {
    return state_->kept.get();
}

// Unlike LoadedScenes, this includes the kept scene, placed last. The result is a copy, so scenes
// may be added while a caller loops over it.
std::vector<Scene*> World::LiveScenes() const {
    auto out = LoadedScenes();
    out.push_back(state_->kept.get());
    return out;
}

// The load happens at the next RunSceneRequests; a request made later in a frame waits for the
// following step. A refused name returns an operation that is already done, so a caller waiting on
// it does not hang.
std::shared_ptr<SceneLoadOperation> World::RequestLoad(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    // Game code and content name scenes inside the content folder; only the program's options name files.
    if (!IsContentPath(name)) {
        Log::Error("LoadScene: \"" + std::string(name) + "\": scene names stay inside the content folder");
        op->done_ = true;
        return op;
    }
    state_->requests.push_back({std::string(name), mode, false, op});
    return op;
}

void World::RequestUnload(std::string_view name) {
    state_->requests.push_back({std::string(name), {}, true, nullptr});
}

void World::RunSceneRequests() {
    // Taken out before the loop, so requests made by waking objects or listeners go to the next
    // step instead of changing the list being walked.
    auto requests = std::move(state_->requests);
    state_->requests.clear();
    for (auto& r : requests) {
        // A load whose activation is held back is queued again each step, and the requests behind
        // it still run. Unloads carry no operation and are not held.
        if (r.op && !r.op->allowSceneActivation) {
            state_->requests.push_back(std::move(r));
            continue;
        }
        if (!r.unload) {
            Scene* s = LoadSceneNow(r.name, r.mode);
            r.op->done_ = true;
            r.op->succeeded_ = s != nullptr;
            continue;
        }
        auto& scenes = state_->scenes;
        // If several loaded scenes share the name, the one loaded earliest is unloaded.
        auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s->Name() == r.name; });
        if (it == scenes.end()) {
            Log::Error("UnloadScene: no loaded scene named \"" + r.name + "\"");
            continue;
        }
        auto owned = std::move(*it);
        scenes.erase(it);
        Lifecycle::DestroySceneObjects(owned.get());
        owned->loaded_ = false;
        // The scene has already left the list, so back() is the most recently added of those that
        // remain; with none left, active becomes null.
        if (state_->active == owned.get())
            state_->active = scenes.empty() ? nullptr : scenes.back().get();
        state_->deadScenes.push_back(std::move(owned));
        SceneManager::SceneUnloaded().Raise(r.name);
    }
}

} // namespace Engine
