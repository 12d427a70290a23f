/*
 * Fills a dropdown with the screen modes whose shape matches an enabled ratio, and applies the
 * picked one as exclusive full screen. OnPreEnable builds _resolutions and the labels in the same
 * order, so the index the dropdown reports can be used directly in OnValueChanged. The listener is
 * added once the options are in place.
 */
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Dropdown.h"

namespace Tovrin::Module::UI::Popup::Setting {

ENGINE_REGISTER(OptionModifier_Resolution);

void OptionModifier_Resolution::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("ratioEnabled", ratioEnabled);
    r.Field("resolutionDropdown", resolutionDropdown);
    r.Method("OnValueChanged", &OptionModifier_Resolution::OnValueChanged);
}

bool OptionModifier_Resolution::CheckRatio(const Engine::Resolution& resolution, Engine::Vector2 ratio) {
    // A zero height or ratio y matches nothing, which keeps both divisions below away from zero.
    if (resolution.height == 0 || ratio.y == 0.0f)
        return false;
    const float a = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
    const float b = ratio.x / ratio.y;
    // The tolerance is about a millionth of the larger quotient, with a tiny floor for values near
    // zero. 1920 x 1080 matches 16 by 9, but 1366 x 768 gives 1.77865 against 1.77778 and fails,
    // since the gap of 0.00087 is far above 0.0000018.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(a - b) < tolerance;
}

void OptionModifier_Resolution::OnPreEnable() {
    _resolutions.clear();
    const auto modes = Engine::Screen::Resolutions();
    // Walking backwards reverses the order the screen reports. Of several modes with the same
    // width and height, the one reported last is therefore kept.
    for (auto it = modes.rbegin(); it != modes.rend(); ++it) {
        const bool allowed = std::any_of(ratioEnabled.begin(), ratioEnabled.end(),
                                         [&](auto ratio) { return CheckRatio(*it, ratio); });
        const bool listed = std::any_of(_resolutions.begin(), _resolutions.end(), [&](const auto& r) {
            return r.width == it->width && r.height == it->height;
        });
        if (allowed && !listed)
            _resolutions.push_back(*it);
    }
    auto* dropdown = resolutionDropdown.Get();
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    std::vector<std::string> labels;
    for (const auto& r : _resolutions)
        labels.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
    dropdown->AddOptions(labels);
    const auto current = Engine::Screen::CurrentResolution();
    int selected = 0;
    for (std::size_t i = 0; i < _resolutions.size(); ++i)
        if (_resolutions[i].width == current.width && _resolutions[i].height == current.height) {
            selected = static_cast<int>(i);
            break;
        }
    // Set silently and before the listener is added, so opening the row does not itself apply a
    // resolution. When the current size is not listed, entry 0 is shown.
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
    valueSub_ = dropdown->onValueChanged.AddListener(*this, [this](int index) { OnValueChanged(index); });
}

void OptionModifier_Resolution::OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_resolutions.size()))
        return;
    const auto& r = _resolutions[static_cast<std::size_t>(index)];
    Engine::Screen::SetResolution(r.width, r.height, Engine::FullScreenMode::ExclusiveFullScreen);
}

void OptionModifier_Resolution::OnDisable() {
    if (auto* dropdown = resolutionDropdown.Get())
        dropdown->onValueChanged.RemoveAllListeners();
    valueSub_.Release();
}

} // namespace Tovrin::Module::UI::Popup::Setting
