#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasko::Module::Initialization {

/// Runs the game's start-up when its object wakes, in three phases over every behaviour of the loaded
/// scenes on an active object: synchronous inits, asynchronous inits awaited together, then late inits by
/// priority; then it loads the target scene. Visiting is per behaviour, so an object with k behaviours has
/// its initializers called k times: scene data keeps each initializer alone on its object.
///
/// An exception ends start-up where it arises, and so does the initializer's object going before start-up
/// has finished. Either is logged as an error, and since the game could only wait for ever after it, the
/// program is asked to quit with the error recorded under the command-line option `StartupErrorOption`,
/// which the game's main turns into a message and exit status 1.
class ObjectInitializer : public Engine::Behaviour {
public:
    enum class State { None = 0, Success = 1, Failed = 2 };

    static constexpr std::string_view StartupErrorOption = "startup-error";

    bool loadScnAfterInit = true;
    std::string targetScene;

    /// The outcome of the asynchronous phase; None until it is recorded.
    State InitState() const { return initState_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    Tasks::Task<void> RunStartup();
    std::vector<Tasks::Task<bool>> RunInits(const std::vector<Engine::Ref<Engine::Behaviour>>& visited);
    void RunLateInits(const std::vector<Engine::Ref<Engine::Behaviour>>& visited);

    State initState_ = State::None;
};

} // namespace Brasko::Module::Initialization
