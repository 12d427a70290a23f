#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine::Testing {

/// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// A world for tests: fixed frame steps (default 1/64 s), captured log lines (not printed), a fresh
/// temporary data folder (removed afterwards), a fixed random seed, and scenes from JSON text or code.
/// It starts with an empty active scene named "Test".
class HeadlessWorld : public World {
public:
    struct Options {
        float step = 1.0f / 64.0f;
        /// Content folder for this world's loads; empty: keep the current one.
        std::filesystem::path contentRoot;
        bool createTestScene = true;
        /// Print log lines too (for debugging a test).
        bool echoLog = false;
    };

    HeadlessWorld();
    explicit HeadlessWorld(Options options);
    ~HeadlessWorld() override;

    void StepFrames(int frames);
    /// Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    /// Steps frames until `done` holds (checked before each frame); false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);
    float StepSize() const { return options_.step; }

    /// Loads scene JSON at once (additively); null with the error logged when broken.
    Scene* LoadSceneJson(std::string_view json, std::string name = "Test");

    const std::vector<LogLine>& LogLines() const { return lines_; }
    std::vector<std::string> Errors() const;
    /// Whether a captured line contains `text` (at `level`, or at any level).
    bool Logged(std::string_view text) const;
    bool Logged(LogLevel level, std::string_view text) const;
    void ClearLog() { lines_.clear(); }

    const std::filesystem::path& DataPath() const { return dataPath_; }

private:
    Options options_;
    std::vector<LogLine> lines_;
    Subscription sink_;
    std::filesystem::path dataPath_;
    std::filesystem::path previousContent_;
    std::filesystem::path previousDataPath_;
};

} // namespace Engine::Testing
