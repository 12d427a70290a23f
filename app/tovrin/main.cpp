// The game. Each module that needs start-up work adds one small block below, in its own section.
#include <cstdio>
#include <string>

#include "app/tovrin/Program.h"
#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/GameServices.h"
#include "platform/render/Display.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/SdlInputAdapter.h"
#include "platform/render/WindowEvents.h"

#include <SDL.h>
#include <memory>

int main(int argc, char** argv) {
    using namespace Tovrin::App;

    // Options: every "--name value" lands in Engine::CommandLine; declare value-less flags first.
    Engine::CommandLine::DeclareFlag("headless");
    Engine::Display::DeclareOptions();
    std::string error;
    if (!Engine::CommandLine::Parse(argc, argv, &error)) {
        std::fprintf(stderr, "tovrin: %s\n", error.c_str());
        return 2;
    }
    ProgramOptions options;
    if (!ReadProgramOptions(options))
        return 2;

    // Game services: offline (nothing to wait for) unless --services local asks for the local stand-in.
    if (!Services::GameServices::UseFromCommandLine(&error)) {
        std::fprintf(stderr, "tovrin: %s\n", error.c_str());
        return 2;
    }

    // Content and data folders.
    Engine::Assets::SetContentRoot(FindContentFolder(argv[0]));
    ConfigureDataFolder();

    // Window and rendering: a window, the software renderer for --screenshot, or nothing with --headless.
    auto display = Engine::Display::FromCommandLine(options.headless);
    if (!display)
        return 2;
    Engine::Application::SetHeadless(display->IsHeadless());

    // Sound and input: in a window, the sound device and SDL's keyboard, mouse, touch and controllers;
    // headless and for screenshots, the silent output on the frame clock.
    if (!display->IsHeadless())
        Engine::AudioSystem::UseDevice();
    std::unique_ptr<Engine::SdlInputAdapter> inputAdapter;
    Engine::Subscription inputListener;
    if (!display->IsHeadless()) {
        inputAdapter = std::make_unique<Engine::SdlInputAdapter>();
        inputAdapter->SetPointMapper([](int x, int y) { return Engine::WindowEvents::ToScreenPoint(x, y); });
        inputListener = Engine::WindowEvents::Listeners().Add([a = inputAdapter.get()](const SDL_Event& e) { a->Handle(e); });
    }

    Engine::World world;

    // Scripted input (--script FILE): timed input events played on the frame clock, for end-to-end runs.
    Engine::InputScriptPlayer scriptPlayer;
    if (auto scriptFile = Engine::CommandLine::Get("script")) {
        auto script = Engine::InputScript::Load(*scriptFile, error);
        if (!script) {
            std::fprintf(stderr, "tovrin: %s\n", error.c_str());
            return 2;
        }
        scriptPlayer.Play(std::move(*script));
    }

    // The first scene; a broken one ends the program with its error line.
    std::string first = FirstSceneName(options);
    if (first.empty() || !world.LoadSceneNow(first, Engine::LoadSceneMode::Single))
        return 1;

    // A screenshot renders the frame at the asked time and ends the program.
    if (display->GetMode() == Engine::Display::Mode::Screenshot)
        return display->TakeScreenshot(world, 1.0f / 60.0f) ? 0 : 1;

    RunFrames(world, options);
    inputListener.Reset();
    Engine::AudioSystem::Shutdown();

    // Start-up: an initializer that could not finish asked to quit with its error; say so, and fail.
    using Brasko::Module::Initialization::ObjectInitializer;
    if (auto failure = Engine::CommandLine::Get(std::string(ObjectInitializer::StartupErrorOption))) {
        std::fprintf(stderr, "tovrin: start-up failed: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
