#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace TweenTest {

/// A float property and a log of callbacks stamped with the frame they ran in.
struct FloatProbe {
    float value = 0.0f;
    std::vector<std::string> log;

    std::function<float()> Getter() {
        return [this] { return value; };
    }
    std::function<void(float)> Setter() {
        return [this](float v) { value = v; };
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(Engine::Time::FrameCount())); };
    }
    /// Every callback of a tween, recorded under `name.` + callback.
    template <class H> void Watch(H& handle, const std::string& name = "") {
        handle.OnStart(Record(name + "start"))
            .OnPlay(Record(name + "play"))
            .OnStepComplete(Record(name + "step"))
            .OnComplete(Record(name + "complete"))
            .OnKill(Record(name + "kill"));
    }
};

/// Frame numbers for times under the 1/64 s step: a tween made before frame 1 shows time t in frame
/// 1 + 64 t.
inline std::int64_t FrameAt(double seconds) {
    return 1 + static_cast<std::int64_t>(seconds * 64.0);
}

} // namespace TweenTest
