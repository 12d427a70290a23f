#pragma once

#include <optional>
#include <string>

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace Tovrin::App {

/// The options the program itself acts on; every option also stays readable in Engine::CommandLine.
struct ProgramOptions {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::optional<double> seconds;
};

/// Reads the program's options from the command-line store; false (logged) when one is malformed: --frames
/// takes a whole number from 0 to 10^9, --seconds a number from 0 to 10^7.
bool ReadProgramOptions(ProgramOptions& options);
/// Loads the scene to start with: --scene (any scene file the person names), else content/Game.json's
/// "firstScene" (a scene inside the content folder). Null (logged) when there is none or it is broken.
Engine::Scene* LoadFirstScene(Engine::World& world, const ProgramOptions& options);
/// Runs frames until the frame or time limit (whichever comes first), or a quit request. Headless runs use
/// a fixed 1/60 s step as fast as they can; windowed runs use real frame times at the target frame rate
/// (default 60).
void RunFrames(Engine::World& world, const ProgramOptions& options);

} // namespace Tovrin::App
