#pragma once

#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine {

class AnimationClip;

/// The state machine an Animator runs, a JSON asset: parameters (triggers, bools, ints), states that
/// each play a clip, the state entered first, and transitions. A transition leaves its `from` state (any
/// state when empty) for `to` once all its conditions hold and, with an exit time, once the state has
/// played that share of its clip; the triggers it tests are used up when it is taken.
/// `{"$type": "AnimatorController", "parameters": [{"name": "Check", "type": 0}], "states": [{"name":
///   "Idle", "clip": {"asset": ..}}], "defaultState": "Idle", "transitions": [{"from": "Idle", "to":
///   "Checked", "conditions": [{"parameter": "Check"}]}]}`
class AnimatorController : public Asset {
public:
    enum class ParameterType { Trigger = 0, Bool = 1, Int = 2 };
    /// If: a trigger is set or a bool is true; IfNot: a bool is false; the rest compare an int.
    enum class ConditionMode { If = 0, IfNot = 1, Equals = 2, NotEqual = 3, Greater = 4, Less = 5 };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        bool defaultBool = false;
        int defaultInt = 0;
        void Reflect(Reflector& r);
    };
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1.0f;
        void Reflect(Reflector& r);
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        int threshold = 0;
        void Reflect(Reflector& r);
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f; // share of the clip
        void Reflect(Reflector& r);
    };

    /// Index of the named state or parameter; -1 when there is none.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    void Reflect(Reflector& r) override;
    /// Checks that every name used names a state or parameter, and that state names are unique.
    void OnLoaded() override;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::string defaultState;
    std::vector<Transition> transitions;
};

} // namespace Engine
