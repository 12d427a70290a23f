/*
 * Turns an action's callbacks into comparable values, so a test can check a whole sequence at
 * once. Attach subscribes a Recorder to the three phase events, the free functions build the
 * expected calls, and the stream operator writes a call as phase name and value.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/input/CallbackContext.h"
#include "platform/input/InputAction.h"

namespace InputTest {

/// Records every phase an action reports, with its value.
struct Recorder {
    struct Call {
        Engine::InputActionPhase phase;
        Engine::Vector2 value;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::vector<Engine::Subscription> listening;

    // The callbacks keep a pointer to this Recorder, so it must stay in place while they are
    // attached. A value with one component is expected in x with y at 0.
    void Attach(Engine::InputAction& action) {
        auto add = [this](const Engine::CallbackContext& c) {
            calls.push_back({c.phase, c.ReadValue<Engine::Vector2>()});
        };
        listening.push_back(action.Started().Add(add));
        listening.push_back(action.Performed().Add(add));
        listening.push_back(action.Canceled().Add(add));
    }
};

inline Recorder::Call Started(float x, float y = 0.0f) {
    return {Engine::InputActionPhase::Started, {x, y}};
}
inline Recorder::Call Performed(float x, float y = 0.0f) {
    return {Engine::InputActionPhase::Performed, {x, y}};
}
inline Recorder::Call Canceled(float x = 0.0f, float y = 0.0f) {
    return {Engine::InputActionPhase::Canceled, {x, y}};
}

} // namespace InputTest

inline std::ostream& operator<<(std::ostream& os, const InputTest::Recorder::Call& c) {
    return os << Engine::InputActionPhaseName(c.phase) << "(" << c.value.x << ", " << c.value.y << ")";
}
