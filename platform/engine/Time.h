#pragma once

#include <cstdint>

namespace Engine {

/// Frame time as the loop measures it. Scaled values follow the time scale; unscaled ones do not.
class Time {
public:
    /// The frame's scaled delta; inside FixedUpdate, the fixed step.
    static float DeltaTime() { return State().inFixedStep ? FixedDeltaTime() : State().deltaTime; }
    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
    /// Scaled seconds since the world started.
    static double TimeSinceStart() { return State().time; }
    static double UnscaledTime() { return State().unscaledTime; }
    static float TimeScale() { return State().timeScale; }
    static void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
    static float FixedDeltaTime() { return 0.02f; }
    /// Frames begun since the world started; the first frame is 1.
    static std::int64_t FrameCount() { return State().frameCount; }

    /// Starts a new frame that lasted `unscaledDelta` seconds; called by the frame loop only.
    static void BeginFrame(float unscaledDelta) {
        auto& s = State();
        s.unscaledDeltaTime = unscaledDelta;
        s.deltaTime = unscaledDelta * s.timeScale;
        s.unscaledTime += unscaledDelta;
        s.time += s.deltaTime;
        ++s.frameCount;
    }
    /// Marks the fixed steps of the frame loop; called by the frame loop only.
    static void SetInFixedStep(bool inFixed) { State().inFixedStep = inFixed; }
    static bool InFixedStep() { return State().inFixedStep; }
    /// Back to the values of a fresh start; called when a world is created.
    static void Reset() { State() = {}; }

private:
    struct Values {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static Values& State() {
        static Values values;
        return values;
    }
};

} // namespace Engine
