#include "app/tovrin/Program.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Tovrin::App {
namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

// Bounds far beyond any real run (the seconds are over 115 days), and small enough that either limit
// counted in frames stays well inside a long.
constexpr Engine::CommandLine::NumberRule FrameLimit{0, 1e9, "frames",
                                                     Engine::CommandLine::NumberKind::Whole};
constexpr Engine::CommandLine::NumberRule SecondsLimit{0, 1e7, "seconds",
                                                       Engine::CommandLine::NumberKind::Fractional};
constexpr Engine::CommandLine::NumberRule SeedRule{0, 4294967295.0, "seed",
                                                   Engine::CommandLine::NumberKind::Whole};

// The frames a headless run steps: the smaller of the two limits, --seconds counted in fixed steps.
std::optional<long> HeadlessFrameLimit(const ProgramOptions& options) {
    std::optional<long> limit = options.frames;
    if (options.seconds) {
        auto bySeconds = static_cast<long>(std::ceil(*options.seconds / HeadlessStep - 1e-6));
        limit = limit ? std::min(*limit, bySeconds) : bySeconds;
    }
    return limit;
}

} // namespace

bool ReadProgramOptions(ProgramOptions& options) {
    options.headless = Engine::CommandLine::Has("headless");
    if (auto scene = Engine::CommandLine::Get("scene"); scene && !scene->empty())
        options.scene = *scene;
    std::optional<double> frames, seed;
    if (!Engine::CommandLine::ReadNumber("frames", FrameLimit, frames) ||
        !Engine::CommandLine::ReadNumber("seconds", SecondsLimit, options.seconds) ||
        !Engine::CommandLine::ReadNumber("seed", SeedRule, seed))
        return false;
    // A fixed seed makes a scripted headless run repeat itself exactly (where the house's cats stand).
    if (seed)
        Engine::Random::InitState(static_cast<std::uint32_t>(*seed));
    if (frames)
        options.frames = static_cast<long>(*frames);
    return true;
}

namespace {

// content/Game.json's "firstScene"; empty (logged) when the file names none inside the content folder.
std::string FirstSceneFromContent() {
    Engine::Json json;
    try {
        auto file = Engine::Assets::ContentRoot() / "Game.json";
        json = Engine::ParseContentJson(Engine::ReadContentText(file, "Game.json"), "Game.json");
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error(e.what());
        return {};
    }
    auto first = json.find("firstScene");
    std::string problem = first == json.end() || !first->is_string() ? "expected the first scene's name"
                          : !Engine::IsContentPath(first->get<std::string>())
                              ? "scene names stay inside the content folder"
                              : "";
    if (!problem.empty()) {
        Engine::Log::Error(Engine::ContentError::Format("Game.json", "", "firstScene", problem));
        return {};
    }
    return first->get<std::string>();
}

} // namespace

Engine::Scene* LoadFirstScene(Engine::World& world, const ProgramOptions& options) {
    // The person's own --scene may name a scene file anywhere; content's names stay inside its folder.
    if (options.scene)
        return world.LoadSceneNow(*options.scene, Engine::LoadSceneMode::Single,
                                  Engine::SceneNameSource::CommandLine);
    std::string first = FirstSceneFromContent();
    return first.empty() ? nullptr : world.LoadSceneNow(first, Engine::LoadSceneMode::Single);
}

void RunFrames(Engine::World& world, const ProgramOptions& options) {
    if (options.headless) {
        std::optional<long> limit = HeadlessFrameLimit(options);
        for (long i = 0; (!limit || i < *limit) && !Engine::Application::QuitRequested(); ++i)
            world.Step(HeadlessStep);
        return;
    }
    // With a window, frames take the time they really took (a stall counts as at most 0.1 s) and the loop
    // sleeps to keep the target frame rate.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double elapsed = 0.0;
    for (long i = 0; !Engine::Application::QuitRequested(); ++i) {
        if ((options.frames && i >= *options.frames) || (options.seconds && elapsed >= *options.seconds))
            break;
        int fps = Engine::Application::TargetFrameRate() > 0 ? Engine::Application::TargetFrameRate() : 60;
        std::this_thread::sleep_until(
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
        auto now = Clock::now();
        double delta = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        elapsed += delta;
        world.Step(static_cast<float>(delta));
    }
}

} // namespace Tovrin::App
