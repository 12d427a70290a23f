#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Brasko::Tween::Effect {
class SimpleMoveEffect_WithPos;
}

namespace Tovrin::Utility {

/// Slides interface elements in while its variables hold (all of them, or any), out otherwise.
class BoolListener_SimpleMovementEff : public Engine::Behaviour {
public:
    enum class Mode : std::int32_t { All = 0, Any = 1 };

    std::vector<Shared::BoolVariable*> variables;
    std::vector<Engine::Ref<Brasko::Tween::Effect::SimpleMoveEffect_WithPos>> effects;
    Mode mode = Mode::All;
    bool raiseOnEnable = false;
    /// Swaps in and out.
    bool reverse = false;

    void OnEventRaised();
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Tovrin::Utility
