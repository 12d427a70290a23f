#include "app/tovrin/Program.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/World.h"

namespace Tovrin::App {
namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

bool ReadNumber(const char* name, double& out) {
    if (!Engine::CommandLine::Has(name))
        return true;
    auto value = Engine::CommandLine::GetNumber(name);
    if (!value || *value < 0) {
        Engine::Log::Error(std::string("--") + name + " needs a number that is not negative");
        return false;
    }
    out = *value;
    return true;
}

} // namespace

bool ReadProgramOptions(ProgramOptions& options) {
    options.headless = Engine::CommandLine::Has("headless");
    if (auto scene = Engine::CommandLine::Get("scene"); scene && !scene->empty())
        options.scene = *scene;
    double frames = -1.0;
    double seconds = -1.0;
    if (!ReadNumber("frames", frames) || !ReadNumber("seconds", seconds))
        return false;
    if (frames >= 0.0)
        options.frames = static_cast<long>(frames);
    if (seconds >= 0.0)
        options.seconds = seconds;
    return true;
}

std::string FirstSceneName(const ProgramOptions& options) {
    if (options.scene)
        return *options.scene;
    auto file = Engine::Assets::ContentRoot() / "Game.json";
    const Engine::RegularFile::ReadResult read = Engine::RegularFile::Read(file);
    if (!read.Ok() || !read.exists) {
        Engine::Log::Error("Game.json: " + (read.Ok() ? std::string("cannot read the file") : read.error) +
                           " (it names the first scene)");
        return {};
    }
    auto json = nlohmann::json::parse(read.bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("firstScene") || !json["firstScene"].is_string()) {
        Engine::Log::Error("Game.json: field \"firstScene\": expected the first scene's name");
        return {};
    }
    return json["firstScene"].get<std::string>();
}

void RunFrames(Engine::World& world, const ProgramOptions& options) {
    if (options.headless) {
        long limit = options.frames ? *options.frames : -1;
        if (options.seconds) {
            long bySeconds = static_cast<long>(std::ceil(*options.seconds / HeadlessStep - 1e-6));
            limit = limit < 0 ? bySeconds : std::min(limit, bySeconds);
        }
        for (long i = 0; (limit < 0 || i < limit) && !Engine::Application::QuitRequested(); ++i)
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
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
        auto now = Clock::now();
        double delta = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        elapsed += delta;
        world.Step(static_cast<float>(delta));
    }
}

} // namespace Tovrin::App
