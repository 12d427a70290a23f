/*
 * Sets up a world whose time, random numbers, log and data folder are under the test's control,
 * and puts the changed global settings back at the end. The constructor saves the old paths before
 * replacing them, and the destructor destroys the objects first, while their log lines can still
 * be captured. The stepping methods all come down to World's Step with one fixed step size.
 */
#include "support/HeadlessWorld.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine::Testing {
namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so the string must be
    // writable and holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("HeadlessWorld: cannot make a temporary data folder");
    return pattern;
}

} // namespace

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options{}) {}

HeadlessWorld::HeadlessWorld(Options options) : options_(std::move(options)) {
    // Added first, so that lines logged by the rest of the setup are captured too.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
    Log::SetStderrEnabled(options_.echoLog);
    dataPath_ = MakeTempFolder();
    previousDataPath_ = Application::PersistentDataPath();
    Application::SetPersistentDataPath(dataPath_);
    Application::SetHeadless(true);
    previousContent_ = Assets::ContentRoot();
    if (!options_.contentRoot.empty())
        Assets::SetContentRoot(options_.contentRoot);
    Random::InitState(12345);
    if (options_.createTestScene)
        CreateScene("Test");
}

HeadlessWorld::~HeadlessWorld() {
    // Tear the objects down while the log is still captured; the base destructor finds nothing left.
    for (Scene* s : LiveScenes())
        Lifecycle::DestroySceneObjects(s);
    // The sink writes to lines_ through this, so it is detached before the members go.
    sink_.Reset();
    Log::SetStderrEnabled(true);
    Assets::SetContentRoot(previousContent_);
    Application::SetPersistentDataPath(previousDataPath_);
    std::error_code ec;
    // The error_code overload reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(dataPath_, ec);
}

void HeadlessWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step(options_.step);
}

void HeadlessWorld::StepSeconds(double seconds) {
    // Rounds up to whole frames: at 1/64 s, 0.6 s is 38.4 frames and becomes 39. The small
    // subtraction stops rounding noise just above a whole number from costing an extra frame.
    int frames = static_cast<int>(std::ceil(seconds / options_.step - 1e-9));
    StepFrames(frames < 0 ? 0 : frames);
}

bool HeadlessWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Step(options_.step);
    }
    // Checks once more, since the last step may have met the condition. With maxFrames 0 this is
    // the only check.
    return done();
}

Scene* HeadlessWorld::LoadSceneJson(std::string_view json, std::string name) {
    // The text is registered under its name first, because the load below looks the scene up by
    // that name.
    AddSceneSource(name, std::string(json));
    return LoadSceneNow(name, LoadSceneMode::Additive);
}

std::vector<std::string> HeadlessWorld::Errors() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == LogLevel::Error)
            out.push_back(l.text);
    return out;
}

bool HeadlessWorld::Logged(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool HeadlessWorld::Logged(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace Engine::Testing
