/*
 * Passes open and close requests to the popup singleton, which owns the stack: Open hands over
 * this object as the template, and the singleton calls OpenLayer back on the copy it makes.
 */
#include "framework/Runtime/Module.UI.Popup/Layer/Base/LayerPopupBase.h"

#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

namespace Brasko::Module::UI::Popup::Layer::Base {

void LayerPopupBase::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    // Open is overloaded, so the cast picks the version without a parameter.
    r.Method("Open", static_cast<void (LayerPopupBase::*)()>(&LayerPopupBase::Open));
    r.Method("Close", &LayerPopupBase::Close);
}

void LayerPopupBase::Open(const std::any& param) {
    PopupSingleton* popups = nullptr;
    if (PopupSingleton::TryGetInstance(popups))
        popups->OpenLayer(this, param);
}

void LayerPopupBase::Open() {
    // Goes through the virtual overload, so an override of that one serves both.
    Open(std::any());
}

void LayerPopupBase::Close() {
    PopupSingleton* popups = nullptr;
    if (PopupSingleton::TryGetInstance(popups))
        popups->CloseLayer(this);
}

void LayerPopupBase::OpenLayer(const std::any& param) {
    OnPreOpen(param);
    GetGameObject()->SetActive(true);
    OnPostOpen(param);
}

} // namespace Brasko::Module::UI::Popup::Layer::Base
