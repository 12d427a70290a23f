/*
 * Starts a set of modules in a fixed order and stops them in reverse. Start walks the sorted
 * modules, hands each the session's one context and pushes a stop entry for each success. The
 * first failure unwinds those entries and goes back to the caller inside the session. The session
 * owns the context and the stops, so moving it moves the duty to stop the modules.
 */
#include "platform/engine/Modules.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"

namespace Engine {

ModuleStart ModuleStart::Started(std::function<void()> stop) {
    ModuleStart start;
    start.stop_ = std::move(stop);
    return start;
}

ModuleStart ModuleStart::BadOptions(std::string message) {
    ModuleStart start;
    // The module's name is left blank here; Modules::Start fills it in when it takes the result.
    start.failure_ = ModuleFailure{ModuleFailure::Kind::BadOptions, {}, std::move(message)};
    return start;
}

ModuleStart ModuleStart::Failed(std::string message) {
    ModuleStart start;
    start.failure_ = ModuleFailure{ModuleFailure::Kind::StartFailed, {}, std::move(message)};
    return start;
}

ModuleSession::ModuleSession(ModuleContext context)
    : context_(std::make_unique<ModuleContext>(std::move(context))) {}

// A moved-from std::optional still holds a value, so exchange resets failure_ explicitly. Emptying
// running_ leaves the source's destructor no stops to run a second time.
ModuleSession::ModuleSession(ModuleSession&& other) noexcept
    : context_(std::move(other.context_)), running_(std::exchange(other.running_, {})),
      failure_(std::exchange(other.failure_, std::nullopt)) {}

ModuleSession& ModuleSession::operator=(ModuleSession&& other) noexcept {
    if (this != &other) {
        // The modules held so far must stop before their context is replaced, because their stops
        // may still use it.
        Stop();
        context_ = std::move(other.context_);
        running_ = std::exchange(other.running_, {});
        failure_ = std::exchange(other.failure_, std::nullopt);
    }
    return *this;
}

ModuleSession::~ModuleSession() {
    Stop();
}

World& ModuleSession::GetWorld() {
    // context_ is null once this session has been moved from.
    if (!context_ || !context_->GetWorld())
        throw std::logic_error("no module made a world (is the engine's world module linked?)");
    return *context_->GetWorld();
}

std::optional<int> ModuleSession::AfterFirstScene() {
    if (!context_)
        return std::nullopt;
    // A hook that returns a status keeps the later hooks from running. GetWorld is called per
    // hook, so a session without hooks needs no world, while one with hooks but no world throws.
    for (auto& hook : context_->firstSceneHooks_)
        if (auto status = hook(GetWorld()))
            return status;
    return std::nullopt;
}

void ModuleSession::Stop() {
    // Hooks may point into what the stops release, so they go first.
    if (context_)
        context_->firstSceneHooks_.clear();
    while (!running_.empty()) {
        // The entry leaves the list before its stop is called, so a stop that throws or calls Stop
        // again cannot run twice.
        Running last = std::move(running_.back());
        running_.pop_back();
        if (!last.stop)
            continue;
        // Catching here lets the remaining modules stop too, and keeps the exception from leaving
        // the destructor, which would end the program.
        try {
            last.stop();
        } catch (const std::exception& e) {
            Log::Error("module \"" + last.name + "\" failed to stop: " + e.what());
        }
    }
}

Modules& Modules::Program() {
    // Being local to the function, the set is built on first use, so static initialisers in other
    // .cpp files can register in whatever order they run.
    static Modules modules;
    return modules;
}

bool Modules::Register(Module module) {
    Program().Add(std::move(module));
    return true;
}

void Modules::Add(Module module) {
    modules_.push_back(std::move(module));
}

// The pointers lead into modules_ and hold only until the next Add, which may move its elements.
std::vector<const Module*> Modules::Ordered() const {
    std::vector<const Module*> ordered;
    for (const Module& m : modules_)
        ordered.push_back(&m);
    // Registration order follows link order, so ties are broken by name to keep starts the same everywhere.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Module* a, const Module* b) {
        return a->order != b->order ? a->order < b->order : a->name < b->name;
    });
    return ordered;
}

void Modules::DeclareOptions() const {
    for (const Module* m : Ordered())
        if (m->declareOptions)
            m->declareOptions();
}

ModuleSession Modules::Start(ModuleContext context) const {
    ModuleSession session(std::move(context));
    for (const Module* m : Ordered()) {
        ModuleStart result = ModuleStart::Failed();
        try {
            // A module without a start function counts as started and has nothing to stop.
            result = m->start ? m->start(session.Context()) : ModuleStart::Started();
        } catch (const std::exception& e) {
            result = ModuleStart::Failed(e.what());
        }
        if (result.failure_) {
            // The failing module has no entry in running_, so no stop runs for it; its start must
            // release whatever it took before failing.
            session.Stop();
            session.failure_ = std::move(result.failure_);
            session.failure_->module = m->name;
            return session;
        }
        session.running_.push_back({m->name, std::move(result.stop_)});
    }
    return session;
}

std::vector<std::string> Modules::Names() const {
    std::vector<std::string> names;
    for (const Module* m : Ordered())
        names.push_back(m->name);
    return names;
}

} // namespace Engine
