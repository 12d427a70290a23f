#pragma once

#include <cstdint>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Effect {

/// Slides its rectangle between two marker rectangles: to `endPos`'s anchored position when showing, to
/// `startPos`'s when hiding. The tweens are not kept.
class SimpleMoveEffect : public Engine::Behaviour {
public:
    enum class AutoStart : std::int32_t { False = 0, In = 1, Out = 2 };

    /// None without a rectangle transform (or without the marker to go to).
    ::Tween::Tween EffectIn();
    ::Tween::Tween EffectOut();

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::RectTransform> startPos;
    Engine::Ref<Engine::UI::RectTransform> endPos;
    const Data::EasePairTweenConfig* config = nullptr;
    AutoStart autoStartMode = AutoStart::False;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ::Tween::Tween MoveTo(const Engine::Ref<Engine::UI::RectTransform>& marker, bool show);
    void Place(const Engine::Ref<Engine::UI::RectTransform>& marker);

    Engine::Ref<Engine::UI::RectTransform> _rt;
};

} // namespace Brasko::Effect
