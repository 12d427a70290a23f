#pragma once

#include "framework/Runtime/Module.UI.Popup/Layer/Base/LayerPopupBase.h"

namespace Brasko::Module::UI::Popup::Layer {

/// The base of the game's popups: the two stacking choices come from scene data.
class LayerPopup_Default : public Base::LayerPopupBase {
public:
    bool allowMultiInstance = false;
    bool hideOnLostFocus = true;

    bool AllowMultiInstance() const override { return allowMultiInstance; }
    bool HideOnLostFocus() const override { return hideOnLostFocus; }
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Module::UI::Popup::Layer
