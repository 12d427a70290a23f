/*
 * Collects the effect tweens on one object and plays them as a single show or hide sequence. Awake
 * fills and sorts the list that Build later walks, so a call before Awake finds nothing to play.
 * EnableEffect and DisableEffect both go through Build, which replaces the one kept sequence;
 * OnEnable may start either of them and OnDisable kills whatever was kept.
 */
#include "framework/Runtime/Tween/SimpleEffectSequence.h"

#include <algorithm>

#include "platform/engine/Bind.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Tween::Effect::Helper {

ENGINE_REGISTER(SimpleEffectSequence);

void SimpleEffectSequence::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("initMode", initMode);
    r.Field("disableMode", disableMode);
}

void SimpleEffectSequence::Awake() {
    tweenList.clear();
    for (Base::SimpleEffectTween* tween : GetComponents<Base::SimpleEffectTween>())
        tweenList.emplace_back(tween);
    // A stable sort keeps members of equal priority in the order they were found: priorities 2, 0,
    // 0 play as the two zeros in found order, then the 2. The sort runs only here, so a priority
    // changed later does not move its member.
    std::stable_sort(tweenList.begin(), tweenList.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
}

void SimpleEffectSequence::OnEnable() {
    if (initMode == Base::InitModeType::EnableEffect)
        EnableEffect(true);
    else if (initMode == Base::InitModeType::DisableEffect)
        DisableEffect(true);
}

void SimpleEffectSequence::OnDisable() {
    _sequence.Kill();
}

::Tween::Sequence SimpleEffectSequence::EnableEffect(bool resetOnStart) {
    ::Tween::Sequence seq = Build(true, resetOnStart);
    // Kept as authored: the sequence's disable mode follows the showing sequence, not the hiding one.
    if (disableMode == Base::DisableModeType::Disable)
        seq.OnComplete(Engine::BindLambda(
            this, [](SimpleEffectSequence* self) { self->GetGameObject()->SetActive(false); }));
    else if (disableMode == Base::DisableModeType::Destroy)
        seq.OnComplete(Engine::BindLambda(
            this, [](SimpleEffectSequence* self) { Engine::Destroy(self->GetGameObject()); }));
    return seq;
}

::Tween::Sequence SimpleEffectSequence::DisableEffect(bool resetOnStart) {
    return Build(false, resetOnStart);
}

::Tween::Sequence SimpleEffectSequence::Build(bool show, bool resetOnStart) {
    if (tweenList.empty())
        return {};
    // The old sequence is stopped first, so that a show and a hide do not drive the same members
    // at once.
    _sequence.Kill();
    _sequence = ::Tween::Sequence::Create();
    for (const Engine::Ref<Base::SimpleEffectTween>& ref : tweenList) {
        Base::SimpleEffectTween* member = ref.Get();
        // The reference can be empty if a member has gone since Awake. Members with mode None are
        // skipped before their effect is called, so a tween they run on their own is left alone.
        if (!member || member->SequenceMode() == Base::SequenceModeType::None)
            continue;
        ::Tween::Tween step = show ? member->EnableEffect(resetOnStart) : member->DisableEffect(resetOnStart);
        // Modes Append, Join, Append give two steps side by side and a third after them.
        if (member->SequenceMode() == Base::SequenceModeType::Append)
            _sequence.Append(step);
        else
            _sequence.Join(step);
    }
    return _sequence;
}

} // namespace Brasko::Tween::Effect::Helper
