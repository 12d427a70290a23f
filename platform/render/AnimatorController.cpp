/*
 * Holds the data of an animation state machine and checks it once loaded; it runs nothing itself
 * and keeps no playing state. The Reflect methods bind each field to its content name. The two
 * Find methods turn names into list positions, which an Animator uses as its state and parameter
 * indices. OnLoaded uses the same lookups to reject names that lead nowhere, throwing a
 * ContentError for the first problem it meets.
 */
#include "platform/render/AnimatorController.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/AnimationClip.h"

namespace Engine {

ENGINE_REGISTER(AnimatorController);

void AnimatorController::Parameter::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("defaultBool", defaultBool);
    r.Field("defaultInt", defaultInt);
}
void AnimatorController::State::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("clip", clip);
    r.Field("speed", speed);
}
void AnimatorController::Condition::Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("mode", mode);
    r.Field("threshold", threshold);
}
void AnimatorController::Transition::Reflect(Reflector& r) {
    r.Field("from", from);
    r.Field("to", to);
    r.Field("conditions", conditions);
    r.Field("hasExitTime", hasExitTime);
    r.Field("exitTime", exitTime);
}

// A linear search returning the first match. OnLoaded's duplicate check depends on getting the
// lowest index.
int AnimatorController::FindState(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i].name == name)
            return i;
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(parameters.size()); ++i)
        if (parameters[i].name == name)
            return i;
    return -1;
}

void AnimatorController::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("parameters", parameters);
    r.Field("states", states);
    r.Field("defaultState", defaultState);
    r.Field("transitions", transitions);
}

// Names are checked before the references to them, so each later lookup can mean only one entry.
// Error positions count from 0, as in `transitions[2].conditions[0].parameter`.
void AnimatorController::OnLoaded() {
    const std::string file = Path() + ".json";
    // A name is new when the search finds it at its own index. With Idle, Run, Idle, the entry at
    // 2 is found at 0 and rejected. Empty names are refused too, as an empty `from` already means
    // any state.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name.empty() || FindState(states[i].name) != static_cast<int>(i))
            throw ContentError(file, "", "states[" + std::to_string(i) + "].name",
                               "must be a new, non-empty name");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name.empty() || FindParameter(parameters[i].name) != static_cast<int>(i))
            throw ContentError(file, "", "parameters[" + std::to_string(i) + "].name",
                               "must be a new, non-empty name");
    if (FindState(defaultState) < 0)
        throw ContentError(file, "", "defaultState", "\"" + defaultState + "\" names no state");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const Transition& t = transitions[i];
        std::string at = "transitions[" + std::to_string(i) + "]";
        if (!t.from.empty() && FindState(t.from) < 0)
            throw ContentError(file, "", at + ".from", "\"" + t.from + "\" names no state");
        if (FindState(t.to) < 0)
            throw ContentError(file, "", at + ".to", "\"" + t.to + "\" names no state");
        // With neither, nothing would hold the transition back: an empty condition list counts as
        // passed, so an Animator would take it on every frame that reached it.
        if (t.conditions.empty() && !t.hasExitTime)
            throw ContentError(file, "", at + ".conditions",
                               "a transition needs a condition or an exit time");
        // An unknown parameter would make its condition fail every time and the transition could
        // never be taken, so it is reported at load.
        for (std::size_t c = 0; c < t.conditions.size(); ++c)
            if (FindParameter(t.conditions[c].parameter) < 0)
                throw ContentError(file, "", at + ".conditions[" + std::to_string(c) + "].parameter",
                                   "\"" + t.conditions[c].parameter + "\" names no parameter");
    }
}

} // namespace Engine
