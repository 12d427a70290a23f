#pragma once

#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// The step-energy bar: the steps left as a number and a filled share, coloured by band (plenty, some,
/// few); a spent step shows a moment later with a shake of the number. Shown only on a level with a
/// step limit, and hidden with the interface.
class PlayerEnergyHandler : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::CanvasGroup> holderGroup;
    Engine::Ref<Engine::UI::Label> energyText;
    Engine::Ref<Engine::UI::Slider> energySlider;
    Engine::Ref<Engine::UI::Image> energyBarImg;
    const Brasko::Data::EasePairTweenConfig* holderShowConfig = nullptr;
    float updateDelay = 0.3f;
    /// x: the lower, y: the upper threshold of the filled share.
    Engine::Vector2 colorRange{0.3f, 0.6f};
    std::vector<Engine::Color> colors{{0.0f, 0.0f, 1.0f, 1.0f},
                                      {0.0f, 1.0f, 0.0f, 1.0f},
                                      {1.0f, 0.0f, 0.0f, 1.0f},
                                      {0.0f, 0.0f, 0.0f, 1.0f}};
    std::vector<const Brasko::Data::ShakeTweenConfig*> shakeConfigs;
    Shared::BoolVariable* isEnergyEnabled = nullptr;
    Shared::BoolVariable* isUIHidden = nullptr;
    Shared::IntVariable* currEnergy = nullptr;
    Shared::IntVariable* maxEnergy = nullptr;

    void Toggle();
    void UpdateTween();
    void UpdateGraphic();

    /// The filled share of `curr` steps of `max`, within 0..1; 0 when the maximum is 0 (no limit, and
    /// the bar is hidden then).
    static float Ratio(int curr, int max);
    /// 0 above the upper threshold, 1 above the lower one, else 2.
    static int Band(float ratio, Engine::Vector2 range);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasLimit() const;
    Engine::GameObject* Bar() const;

    ::Tween::Sequence _seq;
    ::Tween::Tween _tweener;
    ::Tween::Tween _fadeTweener;
    int previousEnergy_ = 0;
    Engine::Subscription enabledSub_, hiddenSub_, currSub_, maxSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
