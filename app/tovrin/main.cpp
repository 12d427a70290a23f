// The game. The modules register themselves and start in their order (platform/engine/Modules.h); main
// runs the program between their start and their stop, and names none of them.
#include <cstdio>
#include <string>

#include "app/tovrin/Program.h"
#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Modules.h"
#include "platform/engine/World.h"

namespace {

// Prints "tovrin: <message>" when there is one to print, and gives back the exit status.
int Fail(const std::string& message, int status) {
    if (!message.empty())
        std::fprintf(stderr, "tovrin: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Tovrin::App;
    auto& modules = Engine::Modules::Program();

    // Options: every "--name value" lands in Engine::CommandLine; the modules declare their flags first.
    modules.DeclareOptions();
    std::string error;
    if (!Engine::CommandLine::Parse(argc, argv, &error))
        return Fail(error, 2);
    ProgramOptions options;
    if (!ReadProgramOptions(options))
        return 2;

    // The modules stop in reverse order when `session` goes, whichever way main returns.
    Engine::ModuleSession session = modules.Start(Engine::ModuleContext(argv[0]));
    if (!session.Started())
        return Fail(session.Failure().message, session.Failure().ExitStatus());
    Engine::World& world = session.GetWorld();

    // The first scene; a broken one ends the program with its error line.
    if (!LoadFirstScene(world, options))
        return 1;
    // A module may take the run over from here (the screenshot does).
    if (auto status = session.AfterFirstScene())
        return *status;
    RunFrames(world, options);

    // Start-up: an initializer that could not finish asked to quit with its error; say so, and fail.
    using Brasko::Module::Initialization::ObjectInitializer;
    if (auto failure = Engine::CommandLine::Get(std::string(ObjectInitializer::StartupErrorOption)))
        return Fail("start-up failed: " + *failure, 1);
    return 0;
}
