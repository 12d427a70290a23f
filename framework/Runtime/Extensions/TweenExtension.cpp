/*
 * Turns a shake preset into a tween: SettingsOf copies the preset's values into the tween
 * library's settings, and each public method starts its shake from them and then sets the delay on
 * the handle it returns.
 */
#include "framework/Runtime/Extensions/TweenExtension.h"

#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/TransformTweens.h"

namespace Brasko::Extensions {

namespace {

::Tween::ShakeSettings SettingsOf(const Data::ShakeTweenConfig& config, bool snapping) {
    ::Tween::ShakeSettings settings;
    settings.duration = config.duration;
    settings.strength = config.strength;
    settings.vibrato = config.vibrato;
    settings.randomness = config.randomness;
    // Passed in by the caller instead of read from the preset, because the scale shake uses false
    // whatever the preset says.
    settings.snapping = snapping;
    settings.fadeOut = config.fadeOut;
    settings.mode = config.randomnessMode;
    return settings;
}

} // namespace

::Tween::Tween TweenExtension::ShakeScale(Engine::Transform* transform,
                                          const Data::ShakeTweenConfig* config) {
    if (!transform || !config)
        return {};
    ::Tween::Tween tween = ::Tween::ShakeScale(transform, SettingsOf(*config, false));
    // SettingsOf does not carry the delay, so without this call the preset's waiting time would be
    // lost.
    tween.SetDelay(config->delay);
    return tween;
}

::Tween::Tween TweenExtension::ShakePosition(Engine::Transform* transform,
                                             const Data::ShakeTweenConfig* config) {
    if (!transform || !config)
        return {};
    ::Tween::Tween tween = ::Tween::ShakePosition(transform, SettingsOf(*config, config->snapping));
    tween.SetDelay(config->delay);
    return tween;
}

} // namespace Brasko::Extensions
