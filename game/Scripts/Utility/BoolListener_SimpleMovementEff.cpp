/*
 * Plays movement effects in or out according to several shared booleans, combined by all or by
 * any. OnEnable listens to each variable that is set, and a change in one of them leads to
 * OnEventRaised, which reads the whole list afresh instead of using the reported value. OnDisable
 * drops the listeners by clearing their subscriptions.
 */
#include "game/Scripts/Utility/BoolListener_SimpleMovementEff.h"

#include <algorithm>

#include "framework/Runtime/Tween/SimpleMoveEffect_WithPos.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Utility {

ENGINE_REGISTER(BoolListener_SimpleMovementEff);

void BoolListener_SimpleMovementEff::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("variables", variables);
    r.Field("effects", effects);
    r.Field("mode", mode);
    r.Field("raiseOnEnable", raiseOnEnable);
    r.Field("reverse", reverse);
    r.Method("OnEventRaised", &BoolListener_SimpleMovementEff::OnEventRaised);
}

void BoolListener_SimpleMovementEff::OnEnable() {
    for (auto* v : variables)
        if (v)
            subscriptions_.push_back(
                v->AddListener(*this, [this](const bool&, const bool&) { OnEventRaised(); }));
    if (raiseOnEnable)
        OnEventRaised();
}

void BoolListener_SimpleMovementEff::OnDisable() {
    subscriptions_.clear();
}

void BoolListener_SimpleMovementEff::OnEventRaised() {
    // A null entry counts as off, so in All mode one null keeps the condition false. An empty list
    // is true in All mode and false otherwise.
    auto isOn = [](const Shared::BoolVariable* v) { return v && v->Value(); };
    const bool condition = mode == Mode::All ? std::all_of(variables.begin(), variables.end(), isOn)
                                             : std::any_of(variables.begin(), variables.end(), isOn);
    for (auto& ref : effects)
        if (auto* effect = ref.Get()) {
            // The comparison flips the result when reverse is set: a true condition then plays the
            // effects out, and a false one plays them in.
            if (condition != reverse)
                effect->EffectInVoid();
            else
                effect->EffectOutVoid();
        }
}

} // namespace Tovrin::Utility
