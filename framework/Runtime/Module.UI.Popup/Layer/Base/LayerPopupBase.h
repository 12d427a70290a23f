#pragma once

#include <any>

#include "platform/engine/Behaviour.h"

namespace Brasko::Module::UI::Popup::Layer::Base {

/// A popup on the popup singleton's layer stack. The template sits outside the scene (a prefab); every
/// opening makes a copy, destroyed when it closes.
class LayerPopupBase : public Engine::Behaviour {
public:
    /// Whether more copies of the same type may be open at once.
    virtual bool AllowMultiInstance() const { return false; }
    /// Whether the copy is deactivated while another layer lies on top of it.
    virtual bool HideOnLostFocus() const { return true; }
    /// Runs on the new copy before it is activated.
    virtual void OnPreOpen(const std::any& param) { (void)param; }
    /// Runs right after the copy is activated.
    virtual void OnPostOpen(const std::any& param) { (void)param; }
    /// Runs when the copy leaves the stack, before it is destroyed.
    virtual void OnClose() {}
    virtual void OnLostFocus() {}
    virtual void OnRegainFocus() {}
    /// On a template: opens a copy through the popup singleton (nothing without one).
    virtual void Open(const std::any& param);
    virtual void Open();
    /// On an open copy: closes it through the popup singleton (nothing without one).
    virtual void Close();

    /// The opening steps on the copy: OnPreOpen, activation, OnPostOpen.
    void OpenLayer(const std::any& param);

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Module::UI::Popup::Layer::Base
