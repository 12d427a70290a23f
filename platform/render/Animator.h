#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {

class AnimationClip;
class AnimatorController;

/// Runs an AnimatorController on its object: plays the current state's clip on the object's transform
/// and on its sprite renderer or image, and takes transitions when their triggers, bools, ints and exit
/// times allow (at most one a frame, checked before the clip moves on). A clip event calls its method
/// with its int on the first component of this object that declares that method; each event fires once
/// as play passes its time, however many events one frame passes (a frame that passes a whole loop or
/// more fires each event once). Time is the scaled frame time times `speed` and the state's speed.
class Animator : public Behaviour {
public:
    const AnimatorController* Controller() const { return controller; }
    /// Starts the new controller's default state.
    void SetController(const AnimatorController* c);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    /// Enters the named state at once, from the given share of its clip.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    /// The current state's name; empty without a controller.
    std::string CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    /// The share of the current clip played: 1 is one pass, looping clips go beyond.
    float NormalizedTime() const;
    /// Advances by `seconds` of animation time now, as a frame does; for tools and tests.
    void Advance(float seconds);

    void Reflect(Reflector& r) override;

    const AnimatorController* controller = nullptr;
    float speed = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Reset();
    int Parameter(const std::string& name, const char* use) const;
    bool TryTransition();
    void Enter(int state, float seconds);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void SampleNow();
    void PlayFromStart(const std::string& state) { Play(state); }

    int state_ = -1;
    float time_ = 0.0f;       // seconds into the current state
    bool freshState_ = false; // events at the state's very start have yet to fire
    std::vector<int> ints_;   // parameter values: triggers and bools as 0/1
};

} // namespace Engine
