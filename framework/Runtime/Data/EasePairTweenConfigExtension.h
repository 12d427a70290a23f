#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/tween/Ease.h"

namespace Brasko::Data {

/// Applies a preset's ease for one direction to a tween just made. The preset's overshoot goes with the
/// Elastic eases only, where the library reads it as the amplitude; every other ease, Back included, is
/// set alone and keeps the library's default overshoot. Duration and delay are the caller's to apply.
class EasePairTweenConfigExtension {
public:
    EasePairTweenConfigExtension() = delete;

    /// The preset, or a default one for a component whose scene data sets none.
    static const EasePairTweenConfig& OrDefault(const EasePairTweenConfig* config) {
        static const EasePairTweenConfig fallback;
        return config ? *config : fallback;
    }

    /// Whether the preset's overshoot travels with this ease.
    static bool TakesOvershoot(::Tween::Ease ease) {
        return ease == ::Tween::Ease::InElastic || ease == ::Tween::Ease::OutElastic ||
               ease == ::Tween::Ease::InOutElastic;
    }

    /// The same tweener, with easeA when isOn, else easeB; unchanged without a preset.
    template <class Tweener>
    static Tweener& SetEase(Tweener& tweener, const EasePairTweenConfig* config, bool isOn) {
        if (!config)
            return tweener;
        const ::Tween::Ease ease = config->GetEase(isOn);
        if (TakesOvershoot(ease))
            return tweener.SetEase(ease, config->overshoot);
        return tweener.SetEase(ease);
    }
    template <class Tweener>
    static Tweener&& SetEase(Tweener&& tweener, const EasePairTweenConfig* config, bool isOn) {
        SetEase(tweener, config, isOn);
        return static_cast<Tweener&&>(tweener);
    }
};

} // namespace Brasko::Data
