#pragma once

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "framework/Runtime/Module.UI.Popup/Layer/Base/LayerPopupBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::UI::Popup::_Test {

/// Development aid for pictures and manual checks: opens two layers and the modal at set times, then
/// switches the language while they show. A time below 0 skips its step.
class Test_PopupShowcase : public Engine::Behaviour {
public:
    Engine::Ref<Layer::Base::LayerPopupBase> firstPopup;
    Engine::Ref<Layer::Base::LayerPopupBase> secondPopup;
    Data::ModalOpenOption modalOption;
    int startLanguage = 10;
    int switchLanguage = 23;
    float firstAt = 0.1f;
    float secondAt = 0.2f;
    float modalAt = 0.3f;
    float languageAt = -1.0f;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool Due(float at, bool& done) const;

    float elapsed_ = 0.0f;
    bool firstDone_ = false, secondDone_ = false, modalDone_ = false, languageDone_ = false;
};

} // namespace Brasko::Module::UI::Popup::_Test
