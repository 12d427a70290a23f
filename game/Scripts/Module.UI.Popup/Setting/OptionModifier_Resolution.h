/*
 * Declares a settings row that keeps the filtered screen modes as state, so that a dropdown index
 * arriving later can be turned back into a width and height.
 */
#pragma once

#include <vector>

#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/render/Screen.h"

namespace Engine::UI {
class Dropdown;
}

namespace Tovrin::Module::UI::Popup::Setting {

/// The resolution row: the display's modes of the allowed shapes, largest first, one per size.
class OptionModifier_Resolution : public Engine::Behaviour, public Base::IOptionModifier {
public:
    // Only the quotient of x and y counts, so 16 by 9 and 32 by 18 accept the same modes. An empty
    // list accepts none.
    std::vector<Engine::Vector2> ratioEnabled;
    Engine::Ref<Engine::UI::Dropdown> resolutionDropdown;
    // Entry i belongs to dropdown option i, so reordering or trimming one without the other would
    // apply the wrong size.
    std::vector<Engine::Resolution> _resolutions;

    static bool CheckRatio(const Engine::Resolution& resolution, Engine::Vector2 ratio);

    void OnPreEnable() override;
    void OnValueChanged(int index);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnDisable() override;

private:
    Engine::Subscription valueSub_;
};

} // namespace Tovrin::Module::UI::Popup::Setting
