/*
 * Fills the dialog's labels, shows it and hands out a task that completes once, with a button's
 * result or with Exception. Each Open with an option makes a new completion source in _ucs; a
 * click, a re-open and a disable all go through Answer, where the first result wins and later ones
 * are ignored. Closing is left to PopupSingleton, which deactivates the object.
 */
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Modal.h"

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace Brasko::Module::UI::Popup::Layer {

ENGINE_REGISTER(LayerPopup_Modal);

void LayerPopup_Modal::Reflect(Engine::Reflector& r) {
    LayerPopupBase::Reflect(r);
    r.Field("titleLabel", titleLabel);
    r.Field("descLabel", descLabel);
    r.Field("okButton", okButton);
    r.Field("ngButton", ngButton);
    r.Method("OnClickResult", &LayerPopup_Modal::OnClickResult);
}

Tasks::Task<LayerPopup_Modal::Result> LayerPopup_Modal::Open(const Data::ModalOpenOption& option) {
    GetGameObject()->SetActive(true);
    ApplyText(titleLabel.Get(), option.title, option.useLocale);
    ApplyText(descLabel.Get(), option.desc, option.useLocale);
    ApplyText(okButton.Get(), option.ok, option.useLocale);
    ApplyText(ngButton.Get(), option.ng, option.useLocale);
    // Settles a wait left from an earlier opening before emplace destroys its source; otherwise
    // that caller would never get a result.
    Answer(Result::Exception);
    _ucs.emplace();
    return _ucs->GetTask();
}

void LayerPopup_Modal::ApplyText(Engine::UI::Label* label, const std::string& text, bool useLocale) {
    if (!label)
        return;
    // The row or button that carries the label shows only with a text.
    Engine::Transform* parent = label->GetTransform()->Parent();
    // A label without a parent is switched on and off itself.
    Engine::GameObject* row = parent ? parent->GetGameObject() : label->GetGameObject();
    row->SetActive(!text.empty());
    if (text.empty())
        return;
    if (!useLocale) {
        label->SetText(text);
        return;
    }
    if (auto* localized = label->GetComponent<Localization::Helper::LocalizedLabel>())
        localized->ChangeKey(text);
}

void LayerPopup_Modal::Answer(Result result) {
    // Completing resumes the awaiting callers at once, inside this call.
    if (_ucs && !_ucs->IsCompleted())
        _ucs->TrySetResult(result);
}

void LayerPopup_Modal::OnClickResult(int result) {
    PopupSingleton* popups = nullptr;
    if (!PopupSingleton::TryGetInstance(popups)) {
        Engine::Log::Error("LayerPopup_Modal.OnClickResult: there is no popup singleton in the scene");
        return;
    }
    // The answer must come before CloseModal: closing deactivates the modal, and OnDisable answers
    // Exception. After a click that passes 0 the task already holds OK, so that second answer is
    // ignored.
    Answer(static_cast<Result>(result));
    popups->CloseModal();
}

void LayerPopup_Modal::OnDisable() {
    Answer(Result::Exception);
}

} // namespace Brasko::Module::UI::Popup::Layer
