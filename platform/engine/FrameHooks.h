#pragma once

#include <functional>

#include "platform/engine/Subscription.h"

namespace Engine {

/// The phases of one frame, in the order the loop runs them.
enum class FramePhase : int {
    Input,       // platform events -> input actions and their callbacks
    SceneLoads,  // scene loads requested during the previous frame
    Start,       // Start of components that have not started
    FixedUpdate, // zero or more fixed steps
    Update,      // Update of every enabled component
    UpdateTasks, // task continuations due at update timing
    Tweens,      // tween update
    LateUpdate,  // LateUpdate
    LateTasks,   // task continuations due late in the frame (saves are written here)
    Render,      // drawing
    EndOfFrame,  // destroyed objects are removed
};

/// Modules that sit on the engine (tasks, tweens, audio, input) do their per-frame work through hooks,
/// so the engine never needs to know them. Hooks run in registration order within their phase.
/// Every registration returns a Subscription that removes the hook; modules that hook in for the whole
/// run release it. Ending one is safe at any time, during the hook's own phase (it does not run again)
/// and at program exit (the hooks are never destroyed).
class FrameHooks {
public:
    /// Registers `fn` to run once per frame at `phase`.
    static Subscription Add(FramePhase phase, std::function<void()> fn);
    /// Runs every hook of `phase`; called by the frame loop. A hook's exception is logged as an error.
    static void Run(FramePhase phase);

    /// Registers `fn` to run whenever a world starts or ends (tests make many), so modules drop
    /// per-run state such as pending tasks and live tweens.
    static Subscription AddResetHook(std::function<void()> fn);
    /// Runs every reset hook; called by the world when it is created and when it is torn down.
    static void RunResetHooks();
};

} // namespace Engine
