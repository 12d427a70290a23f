/*
 * Draws the step energy from four shared variables that other code writes. OnEnable subscribes to
 * them: the two flags decide whether the bar is shown, while the two numbers go through
 * UpdateTween to UpdateGraphic. `previousEnergy_` tells a spent step from a refill, and so whether
 * the change is drawn at once or after a delay with a shake. Each of the three tween members holds
 * the latest run of its kind, so that a new one can end it first.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/PlayerEnergyHandler.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/Runtime/Extensions/TweenExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(PlayerEnergyHandler);

namespace {
int Read(const Shared::IntVariable* v) {
    return v ? v->Value() : 0;
}
bool Read(const Shared::BoolVariable* v) {
    return v && v->Value();
}
} // namespace

void PlayerEnergyHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("holderGroup", holderGroup);
    r.Field("energyText", energyText);
    r.Field("energySlider", energySlider);
    r.Field("energyBarImg", energyBarImg);
    r.Field("holderShowConfig", holderShowConfig);
    r.Field("updateDelay", updateDelay);
    r.Field("colorRange", colorRange);
    r.Field("colors", colors);
    r.Field("shakeConfigs", shakeConfigs);
    r.Field("isEnergyEnabled", isEnergyEnabled);
    r.Field("isUIHidden", isUIHidden);
    r.Field("currEnergy", currEnergy);
    r.Field("maxEnergy", maxEnergy);
}

// The sign of the maximum is dropped, which also keeps the clamp's upper bound from falling below
// its lower one. For 3 of 10 the result is 0.3; 12 of 10 is cut to 1.
float PlayerEnergyHandler::Ratio(int curr, int max) {
    max = std::abs(max);
    if (max == 0)
        return 0.0f;
    curr = std::clamp(curr, 0, max);
    return std::clamp(static_cast<float>(curr) / static_cast<float>(max), 0.0f, 1.0f);
}

// A ratio equal to a threshold falls into the lower band. With the default range 7 of 10 gives 0,
// 6 of 10 gives 1 and 3 of 10 gives 2.
int PlayerEnergyHandler::Band(float ratio, Engine::Vector2 range) {
    if (ratio > range.y)
        return 0;
    return ratio > range.x ? 1 : 2;
}

Engine::GameObject* PlayerEnergyHandler::Bar() const {
    auto* group = holderGroup.Get();
    return group ? group->GetGameObject() : nullptr;
}

bool PlayerEnergyHandler::HasLimit() const {
    return Read(isEnergyEnabled) && Read(maxEnergy) != 0;
}

void PlayerEnergyHandler::Start() {
    auto* fill = energyBarImg.Get();
    auto* slider = energySlider.Get();
    if (!fill || !slider)
        return;
    // The fill's own offset and size are cleared before the slider takes it over as its fill rect.
    if (auto* rt = dynamic_cast<Engine::UI::RectTransform*>(fill->GetTransform())) {
        rt->SetAnchoredPosition({0.0f, 0.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        slider->fillRect = rt;
    }
}

void PlayerEnergyHandler::OnEnable() {
    // Set to the present value first, so the UpdateTween at the end of this method draws at once,
    // without delay or shake.
    previousEnergy_ = Read(currEnergy);
    // Toggle returns early while energy is disabled, so switching the bar off has to happen here,
    // directly and without a fade.
    if (isEnergyEnabled)
        enabledSub_ = isEnergyEnabled->AddListener(*this, [this](const bool& on, const bool&) {
            if (auto* bar = Bar())
                bar->SetActive(on && Read(maxEnergy) != 0);
        });
    if (isUIHidden)
        hiddenSub_ = isUIHidden->AddListener(*this, [this](const bool&, const bool&) { Toggle(); });
    if (currEnergy)
        currSub_ = currEnergy->AddListener(*this, [this](const int&, const int& previous) {
            // Must be stored before UpdateTween compares against it. A change from 5 to 4 is
            // delayed; an undo from 4 to 5 is drawn at once.
            previousEnergy_ = previous;
            UpdateTween();
        });
    if (maxEnergy)
        maxSub_ = maxEnergy->AddListener(*this, [this](const int&, const int&) { UpdateTween(); });
    Toggle();
    UpdateTween();
}

void PlayerEnergyHandler::OnDisable() {
    enabledSub_.Reset();
    hiddenSub_.Reset();
    currSub_.Reset();
    maxSub_.Reset();
}

void PlayerEnergyHandler::Toggle() {
    if (!Read(isEnergyEnabled))
        return;
    // Without a maximum there is nothing to show: the bar stays hidden.
    const bool hidden = Read(isUIHidden) || Read(maxEnergy) == 0;
    auto* group = holderGroup.Get();
    if (!group)
        return;
    // An unfinished fade-out would otherwise go on and switch the bar off after it was asked to
    // show.
    _fadeTweener.Kill();
    const float duration = holderShowConfig ? holderShowConfig->duration : 0.0f;
    _fadeTweener = ::Tween::Fade(group, hidden ? 0.0f : 1.0f, duration);
    _fadeTweener.SetLink(GetGameObject());
    if (holderShowConfig)
        _fadeTweener.SetEase(holderShowConfig->GetEase(!hidden));
    // The object stays active through the fade-out and goes off only at its end; for a fade-in it
    // must be active from the start.
    if (hidden)
        _fadeTweener.OnComplete(Engine::BindLambda(this, [](PlayerEnergyHandler* self) {
            if (auto* bar = self->Bar())
                bar->SetActive(false);
        }));
    else
        group->GetGameObject()->SetActive(true);
}

void PlayerEnergyHandler::UpdateTween() {
    if (Read(currEnergy) >= previousEnergy_) {
        UpdateGraphic();
        return;
    }
    // A second step within the delay finishes the waiting update instead of leaving two queued.
    if (_seq.IsActive())
        _seq.Complete(true);
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    _seq.AppendInterval(updateDelay);
    // UpdateGraphic reads the variables when it runs, not when it is queued, so it draws the
    // newest values.
    _seq.AppendCallback(Engine::Bind(this, &PlayerEnergyHandler::UpdateGraphic));
}

void PlayerEnergyHandler::UpdateGraphic() {
    const int max = std::abs(Read(maxEnergy));
    const int curr = std::clamp(Read(currEnergy), 0, max);
    const float ratio = Ratio(curr, max);
    const int band = Band(ratio, colorRange);
    if (auto* text = energyText.Get())
        text->SetText(std::to_string(curr));
    if (auto* slider = energySlider.Get())
        slider->SetValue(ratio);
    // The band doubles as the index into `colors`, and below into `shakeConfigs`; a list too short
    // for it means no recolouring or no shake.
    if (auto* fill = energyBarImg.Get(); fill && band < static_cast<int>(colors.size()))
        fill->SetColor(colors[static_cast<std::size_t>(band)]);
    // Only a drop shakes the number: a full bar, a refill and the first drawing end here.
    if (curr >= max || curr >= previousEnergy_)
        return;
    // The running shake is brought to its end first, so the new one does not start from a
    // displaced position.
    if (_tweener.IsActive()) {
        _tweener.Complete();
        _tweener.Kill();
    }
    auto* text = energyText.Get();
    if (!text || band >= static_cast<int>(shakeConfigs.size()))
        return;
    _tweener = Brasko::Extensions::TweenExtension::ShakePosition(
        text->GetTransform(), shakeConfigs[static_cast<std::size_t>(band)]);
    _tweener.SetLink(GetGameObject());
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
