#pragma once

#include <string>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace TasksTest {

/// Runs frames through every phase with a fixed step, without a world: enough for the task scheduler.
/// Also captures the error lines of the log.
class FrameDriver {
public:
    static constexpr float Step = 1.0f / 64.0f;

    FrameDriver() {
        Engine::Time::Reset();
        Engine::FrameHooks::RunResetHooks();
        Engine::Log::SetStderrEnabled(false);
        sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    ~FrameDriver() {
        Engine::FrameHooks::RunResetHooks();
        sink_.Reset();
        Engine::Time::Reset();
    }

    void StepFrame(float dt = Step) {
        Engine::Time::BeginFrame(dt);
        for (int p = 0; p <= static_cast<int>(Engine::FramePhase::EndOfFrame); ++p) {
            phase = static_cast<Engine::FramePhase>(p);
            Engine::FrameHooks::Run(phase);
        }
    }
    void StepFrames(int n, float dt = Step) {
        for (int i = 0; i < n; ++i)
            StepFrame(dt);
    }

    /// The phase running now, so tests can tell where a continuation ran.
    static inline Engine::FramePhase phase = Engine::FramePhase::Input;
    std::vector<std::string> errors;

private:
    Engine::Subscription sink_;
};

/// Counts constructions and destructions: proves that a canceled frame destroyed its locals.
struct Probe {
    explicit Probe(int& destroyed) : destroyed_(&destroyed) {}
    Probe(const Probe&) = delete;
    ~Probe() { ++*destroyed_; }
    int* destroyed_;
};

} // namespace TasksTest
