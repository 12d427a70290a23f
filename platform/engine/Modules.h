#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class World;

/// Why a module could not start. Bad options end the program with status 2, other failures with 1.
struct ModuleFailure {
    enum class Kind { BadOptions, StartFailed };
    Kind kind = Kind::StartFailed;
    /// The module that failed.
    std::string module;
    /// What to tell the player; empty when the module has logged the reason itself.
    std::string message;

    int ExitStatus() const { return kind == Kind::BadOptions ? 2 : 1; }
};

/// What a module's start returns: started (with the stop that undoes it, if any) or failed.
class ModuleStart {
public:
    static ModuleStart Started(std::function<void()> stop = {});
    /// The command line asks for something malformed or impossible (exit status 2).
    static ModuleStart BadOptions(std::string message = {});
    /// Anything else that keeps the program from running (exit status 1).
    static ModuleStart Failed(std::string message = {});

private:
    friend class Modules;
    std::function<void()> stop_;
    std::optional<ModuleFailure> failure_;
};

/// What the modules share while the program runs: the program's path, the world once it exists, and the
/// hooks modules ask for at later points of the run.
class ModuleContext {
public:
    /// Runs once the first scene has loaded, before any frame. A status it returns ends the run with that
    /// exit status instead of running frames (the screenshot takes the run over this way).
    using FirstSceneHook = std::function<std::optional<int>(World&)>;

    explicit ModuleContext(std::filesystem::path programPath = {}) : programPath_(std::move(programPath)) {}

    /// The program file as started (argv[0]), for modules that look beside it.
    const std::filesystem::path& ProgramPath() const { return programPath_; }
    /// The world, from the start of the module that makes it (at Modules::WorldOrder) until its stop.
    World* GetWorld() const { return world_; }
    void SetWorld(World* world) { world_ = world; }
    /// Hooks run in the order they were added, so in module order.
    void AfterFirstScene(FirstSceneHook hook) { firstSceneHooks_.push_back(std::move(hook)); }

private:
    friend class ModuleSession;
    std::filesystem::path programPath_;
    World* world_ = nullptr;
    std::vector<FirstSceneHook> firstSceneHooks_;
};

/// The modules one start brought up. Move-only; destroying it (or Stop) stops the started modules in
/// reverse order of their starts, so every way out of the program stops them alike.
class [[nodiscard]] ModuleSession {
public:
    ModuleSession(ModuleSession&&) noexcept;
    ModuleSession& operator=(ModuleSession&&) noexcept;
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;
    ~ModuleSession();

    /// Whether every module started; when not, the started ones have already stopped.
    bool Started() const { return !failure_; }
    /// Why the start failed; only when !Started().
    const ModuleFailure& Failure() const { return *failure_; }
    ModuleContext& Context() { return *context_; }
    /// The world the modules made; throws std::logic_error when none did.
    World& GetWorld();
    /// Runs the context's first-scene hooks in order; the first status one returns ends the run.
    std::optional<int> AfterFirstScene();
    /// Stops the started modules in reverse order (a stop that throws is logged); later calls do nothing.
    void Stop();

private:
    friend class Modules;
    struct Running {
        std::string name;
        std::function<void()> stop;
    };
    explicit ModuleSession(ModuleContext context);

    std::unique_ptr<ModuleContext> context_; // held by address: modules' hooks and stops may keep it
    std::vector<Running> running_;
    std::optional<ModuleFailure> failure_;
};

/// A part of the program that needs start-up work: opening a window, choosing the sound output, reading
/// its options. Each registers itself from a static initialiser in its own .cpp, so the program's `main`
/// does not change when a module comes or goes:
///   [[maybe_unused]] const bool registered = Engine::Modules::Register({"audio", 400, StartAudio});
struct Module {
    using Start = std::function<ModuleStart(ModuleContext&)>;

    Module(std::string name, int order, Start start, std::function<void()> declareOptions = {})
        : name(std::move(name)), order(order), start(std::move(start)),
          declareOptions(std::move(declareOptions)) {}

    std::string name;
    /// Lower starts first; modules of one order start by name. Below Modules::WorldOrder a module starts
    /// before the world exists (folders and services in the 100s and 200s, the display in the 300s, the
    /// devices that follow its choice in the 400s); above it, modules act on the world.
    int order = 0;
    /// Starts the module once the command line is parsed; its options are in CommandLine. May be empty.
    Start start;
    /// Declares the module's value-less options (CommandLine::DeclareFlag); runs before parsing. May be
    /// empty.
    std::function<void()> declareOptions;
};

/// A set of modules, started together. The program's own set is Program(); tests make their own.
class Modules {
public:
    /// The order at which the engine makes the world (its own module, "world").
    static constexpr int WorldOrder = 1000;

    /// The program's modules.
    static Modules& Program();
    /// Adds `module` to Program(); returns true so that it can initialise a static.
    static bool Register(Module module);

    void Add(Module module);
    /// Every module's option declarations, in start order.
    void DeclareOptions() const;
    /// Starts every module in order. When one fails (a thrown exception is a failure too), the started
    /// ones stop in reverse order, the rest never start, and the session carries the failure.
    ModuleSession Start(ModuleContext context = ModuleContext()) const;
    /// The modules' names in start order.
    std::vector<std::string> Names() const;

private:
    std::vector<const Module*> Ordered() const;
    std::vector<Module> modules_;
};

} // namespace Engine
