#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"

#include "framework/Runtime/Module.Initialization/Base/IAsyncInitRequired.h"
#include "framework/Runtime/Module.Initialization/Base/IInitRequired.h"
#include "framework/Runtime/Module.Initialization/Base/ILateInitRequired.h"
#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/OperationCanceledError.h"
#include "platform/tasks/WhenAll.h"

#include <algorithm>
#include <exception>

namespace Brasko::Module::Initialization {

using Base::IAsyncInitRequired;
using Base::IInitRequired;
using Base::ILateInitRequired;

ENGINE_REGISTER(ObjectInitializer);

namespace {

void ReportFailure(const std::string& what) {
    Engine::Log::Error("Start-up failed: " + what);
    Engine::CommandLine::Set(std::string(ObjectInitializer::StartupErrorOption), what);
    Engine::Application::Quit();
}

// Start-up is bound to the initializer, so it ends canceled, without a word, when the initializer's object
// goes during a wait. The game could only wait for ever then, so that end is a failure as well. This
// watcher holds nothing of the initializer; the end of the world destroys it without resuming it.
Tasks::Task<void> WatchStartup(Tasks::Task<void> startup) {
    try {
        co_await startup;
    } catch (const Tasks::OperationCanceledError&) {
        ReportFailure("the initializer's object was destroyed before start-up finished");
    }
}

} // namespace

void ObjectInitializer::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("loadScnAfterInit", loadScnAfterInit);
    r.Field("targetScene", targetScene);
}

void ObjectInitializer::Awake() {
    WatchStartup(RunStartup()).Forget();
}

Tasks::Task<void> ObjectInitializer::RunStartup() {
    co_await Tasks::BindTo(this);
    try {
        initState_ = State::None;
        std::vector<Engine::Ref<Engine::Behaviour>> visited;
        for (Engine::Behaviour* b : Engine::FindObjectsOfType<Engine::Behaviour>(false))
            visited.emplace_back(b);

        std::vector<bool> results = co_await Tasks::WhenAll(RunInits(visited));
        const bool allTrue = std::all_of(results.begin(), results.end(), [](bool ok) { return ok; });
        initState_ = allTrue ? State::Success : State::Failed;

        RunLateInits(visited);
        if (loadScnAfterInit)
            Engine::SceneManager::LoadScene(targetScene, Engine::LoadSceneMode::Single);
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    } catch (...) {
        ReportFailure("an unknown error");
    }
}

std::vector<Tasks::Task<bool>>
ObjectInitializer::RunInits(const std::vector<Engine::Ref<Engine::Behaviour>>& visited) {
    std::vector<Tasks::Task<bool>> waits;
    for (const auto& entry : visited) {
        Engine::Behaviour* behaviour = entry.Get();
        if (behaviour == nullptr)
            continue;
        if (auto* init = behaviour->GetComponent<IInitRequired>())
            init->Init();
        // An Init above may have destroyed the object; the lookup must not reach through it.
        if (!entry)
            continue;
        if (auto* asyncInit = behaviour->GetComponent<IAsyncInitRequired>())
            waits.push_back(asyncInit->InitAsync());
    }
    return waits;
}

void ObjectInitializer::RunLateInits(const std::vector<Engine::Ref<Engine::Behaviour>>& visited) {
    std::vector<Engine::Ref<ILateInitRequired>> lateInits;
    for (const auto& entry : visited)
        if (Engine::Behaviour* behaviour = entry.Get())
            if (auto* late = behaviour->GetComponent<ILateInitRequired>())
                lateInits.emplace_back(late);
    // Equal priorities have no defined order, as the design allows; only higher-first is promised.
    std::sort(lateInits.begin(), lateInits.end(),
              [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    for (const auto& late : lateInits)
        if (late)
            late->Init();
}

} // namespace Brasko::Module::Initialization
