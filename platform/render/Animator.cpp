/*
 * Steps a state machine held in a shared AnimatorController, keeping what belongs to this one
 * object here: the current state's index, the seconds spent in it and one int per parameter.
 * Setters only store values; they are read when Advance next looks for a transition. Advance then
 * moves the clock, fires the clip events passed on the way and samples the clip onto the object.
 * State changes go through Enter, which restarts the clock and poses the object at once. Event
 * methods may call back into this component, so state and controller are checked again after each
 * one.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SpriteAnimationTarget.h"

namespace Engine {

ENGINE_REGISTER(Animator);

using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

void Animator::SetController(const AnimatorController* c) {
    controller = c;
    Reset();
}

void Animator::OnEnable() {
    Reset();
}

// Rebuilds the parameter values from the controller's defaults, then enters the default state.
// Without a controller it leaves no state and no values, which the other methods read as nothing
// to play.
void Animator::Reset() {
    state_ = -1;
    ints_.clear();
    if (!controller)
        return;
    // One value per parameter in the controller's order, so an index from FindParameter also
    // indexes ints_. Triggers start at 0, since only Int and Bool defaults are read.
    for (const auto& p : controller->parameters)
        ints_.push_back(p.type == Type::Int ? p.defaultInt : (p.type == Type::Bool && p.defaultBool ? 1 : 0));
    Enter(controller->FindState(controller->defaultState), 0.0f);
}

// Turns a name into an index into ints_, or -1 after a warning that names the calling method in
// `use`. Setters then do nothing and getters return false or 0. The bound on ints_ matters because
// `controller` is a public field: assigned without Reset, it may have more parameters than there
// are values.
int Animator::Parameter(const std::string& name, const char* use) const {
    int i = controller ? controller->FindParameter(name) : -1;
    if (i < 0 || i >= static_cast<int>(ints_.size()))
        Log::Warning("Animator " + GetGameObject()->Name() + ": " + use + " of \"" + name +
                     "\", which the controller does not have");
    return i < static_cast<int>(ints_.size()) ? i : -1;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, "SetTrigger"); i >= 0)
        ints_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, "ResetTrigger"); i >= 0)
        ints_[i] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, "SetBool"); i >= 0)
        ints_[i] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, "GetBool");
    return i >= 0 && ints_[i] != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name, "SetInteger"); i >= 0)
        ints_[i] = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = Parameter(name, "GetInteger");
    return i >= 0 ? ints_[i] : 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = controller ? controller->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("Animator " + GetGameObject()->Name() + ": Play of \"" + state +
                     "\", which is no state");
        return;
    }
    // The share becomes seconds: 0.25 of a 2 second clip starts at 0.5. A state without a clip has
    // no length to scale by and starts at 0.
    const AnimationClip* clip = controller->states[i].clip;
    Enter(i, clip ? normalizedTime * clip->Length() : 0.0f);
}

std::string Animator::CurrentStateName() const {
    return controller && state_ >= 0 ? controller->states[state_].name : std::string();
}

// time_ is not wrapped for looping clips, so 2.5 seconds into a 1 second loop gives 2.5. No state
// or no clip gives 0.
float Animator::NormalizedTime() const {
    const AnimationClip* clip = controller && state_ >= 0 ? controller->states[state_].clip : nullptr;
    return clip ? time_ / clip->Length() : 0.0f;
}

// Marks the state fresh so that the next Advance includes events lying exactly at the start time,
// and samples now so that the object shows the new pose without waiting for a frame.
void Animator::Enter(int state, float seconds) {
    state_ = state;
    time_ = seconds;
    freshState_ = true;
    SampleNow();
}

// Takes the first transition in list order that passes, so order in the controller is priority.
// Needs a controller and a valid state_, which Advance checks before calling.
bool Animator::TryTransition() {
    const std::string& current = controller->states[state_].name;
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != current)
            continue;
        // An exit time of 1 waits for one full pass, and 2 on a looping clip for two. In a state
        // without a clip the share stays 0, so an exit time above 0 holds the transition back.
        if (t.hasExitTime && NormalizedTime() < t.exitTime)
            continue;
        // With no conditions this is true, which lets a transition depend on its exit time alone.
        // A condition whose parameter has no value here fails.
        bool pass = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
            int p = controller->FindParameter(c.parameter);
            if (p < 0 || p >= static_cast<int>(ints_.size()))
                return false;
            int v = ints_[p];
            switch (c.mode) {
            case Mode::If:
                return v != 0;
            case Mode::IfNot:
                return v == 0;
            case Mode::Equals:
                return v == c.threshold;
            case Mode::NotEqual:
                return v != c.threshold;
            case Mode::Greater:
                return v > c.threshold;
            case Mode::Less:
                return v < c.threshold;
            }
            return false;
        });
        if (!pass)
            continue;
        // Uses up only the triggers this transition tests; others stay set for a later one. Bools
        // and ints keep their values.
        for (const auto& c : t.conditions)
            if (int p = controller->FindParameter(c.parameter);
                p >= 0 && p < static_cast<int>(ints_.size()) &&
                controller->parameters[p].type == Type::Trigger)
                ints_[p] = 0;
        Enter(controller->FindState(t.to), 0.0f);
        return true;
    }
    return false;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const auto& e : clip.events) {
        // The end is included and the start normally is not, so consecutive spans share no event:
        // one at 0.5 fires in 0.2 to 0.5 and is left out of 0.5 to 0.8. includeFrom adds the start
        // for a fresh state or after a wrap.
        bool passed = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
        if (!passed)
            continue;
        GameObject* go = GetGameObject();
        Object* holder = FindMethodHolder(*go, e.function);
        if (!holder) {
            Log::Error("Animator " + go->Name() + ": clip \"" + clip.Path() + "\" calls \"" + e.function +
                       "\", which no component here has");
            continue;
        }
        // An exception from the called method is logged and goes no further, so the remaining
        // events and the frame carry on.
        try {
            InvokeMethod(*holder, e.function, Json::array({e.intParameter}), true);
        } catch (const std::exception& ex) {
            Log::Exception(ex);
        }
        // An event may have switched the state or removed the controller; the rest of this pass is void.
        if (!IsAlive() || !controller || &clip != controller->states[state_].clip)
            return;
    }
}

void Animator::Advance(float seconds) {
    if (!controller || state_ < 0)
        return;
    // Comes before the state is read below, so a state entered here already receives this frame's
    // time, with its own speed.
    TryTransition();
    const auto& state = controller->states[state_];
    const AnimationClip* clip = state.clip;
    float before = time_;
    time_ += seconds * speed * state.speed;
    bool fresh = std::exchange(freshState_, false);
    if (clip && seconds > 0.0f) {
        float length = clip->Length();
        float from = clip->Loop() ? std::fmod(before, length) : std::min(before, length);
        float passed = time_ - before;
        // Once a clip that does not loop has reached its end, nothing more fires. `fresh` still
        // lets through a state entered right at the end, whose event at that time has yet to fire.
        if (!clip->Loop()) {
            if (before < length || fresh)
                FireEvents(*clip, from, std::min(time_, length), fresh);
        } else if (passed >= length) {
            // A whole loop or more in one frame: every event once, in the order play meets them.
            const int entered = state_;
            FireEvents(*clip, from, length, fresh);
            if (state_ == entered && controller)
                FireEvents(*clip, 0.0f, from, true);
        } else if (from + passed <= length) {
            FireEvents(*clip, from, from + passed, fresh);
        } else {
            // Play wraps within this frame, so the span is split. At 0.9 of a 1 second clip,
            // moving 0.2 fires events after 0.9 up to 1, then from 0 up to 0.1. The second half is
            // skipped if an event in the first changed the state or removed the controller.
            const int entered = state_;
            FireEvents(*clip, from, length, fresh);
            if (state_ == entered && controller)
                FireEvents(*clip, 0.0f, from + passed - length, true);
        }
    }
    if (controller && state_ >= 0)
        SampleNow();
}

void Animator::SampleNow() {
    const AnimationClip* clip = controller && state_ >= 0 ? controller->states[state_].clip : nullptr;
    if (!clip)
        return;
    float length = clip->Length();
    // A looping clip wraps, so 2.5 seconds in a 1 second clip samples at 0.5; others hold their
    // last pose.
    float t = clip->Loop() ? std::fmod(time_, length) : std::min(time_, length);
    clip->Sample(t, GetTransform(), GetComponent<SpriteAnimationTarget>());
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("controller", controller);
    r.Field("speed", speed);
    r.Method("SetTrigger", &Animator::SetTrigger);
    r.Method("ResetTrigger", &Animator::ResetTrigger);
    // Registered through the one-argument wrapper because a member pointer to Play would not carry
    // its default start time.
    r.Method("Play", &Animator::PlayFromStart);
}

} // namespace Engine
