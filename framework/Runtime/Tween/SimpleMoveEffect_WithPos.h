#pragma once

#include <cstdint>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Tween::Effect {

/// Slides its own rectangle between two anchored positions given as numbers: to `endPos` when showing,
/// to `startPos` when hiding. The tweens are not kept, so a second call does not stop the first.
class SimpleMoveEffect_WithPos : public Engine::Behaviour {
public:
    enum class AutoStart : std::int32_t { False = 0, In = 1, Out = 2 };

    /// None without a rectangle transform.
    ::Tween::Tween EffectIn();
    ::Tween::Tween EffectOut();
    void EffectInVoid() { EffectIn(); }
    void EffectOutVoid() { EffectOut(); }

    void Reflect(Engine::Reflector& r) override;

    Engine::Vector2 startPos;
    Engine::Vector2 endPos;
    const Data::EasePairTweenConfig* config = nullptr;
    AutoStart autoStartMode = AutoStart::False;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ::Tween::Tween Move(Engine::Vector2 to, bool show);

    Engine::Ref<Engine::UI::RectTransform> _rt;
};

} // namespace Brasko::Tween::Effect
