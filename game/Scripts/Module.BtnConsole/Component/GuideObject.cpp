/*
 * Fills or clears one hint slot as the bar directs. SetEnable stores the shortcut, activates the
 * object and draws icon and label; while the slot is enabled, a listener redraws the icon whenever
 * the scheme changes. SetDisable undoes this.
 */
#include "game/Scripts/Module.BtnConsole/Component/GuideObject.h"

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Tovrin::Module::BtnConsole::Component {

ENGINE_REGISTER(GuideObject);

void GuideObject::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currControlScheme", currControlScheme);
    r.Field("icon", icon);
    r.Field("localizedLabel", localizedLabel);
    r.Field("currShortcut", currShortcut);
}

namespace {

// An image without a sprite would draw a plain block: a missing icon shows nothing.
void ShowIcon(Engine::UI::Image* image, const Engine::Sprite* sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

} // namespace

// Safe to repeat on an active slot, which is how the bar refreshes it. A null shortcut clears the
// icon but leaves the label's key as it was.
void GuideObject::SetEnable(const Input::SO_Shortcut* shortcut) {
    currShortcut = shortcut;
    if (!GetGameObject()->ActiveSelf())
        GetGameObject()->SetActive(true);
    // Reads the scheme's present value, since an inactive slot holds no subscription and OnEnable
    // itself draws nothing.
    ShowIcon(icon.Get(),
             shortcut && currControlScheme ? shortcut->GetIcon(currControlScheme->Value()) : nullptr);
    if (auto* label = localizedLabel.Get(); label && shortcut)
        label->ChangeKey(shortcut->GuideTextKey);
}

void GuideObject::SetDisable() {
    if (GetGameObject()->ActiveSelf())
        GetGameObject()->SetActive(false);
    currShortcut = nullptr;
    ShowIcon(icon.Get(), nullptr);
}

void GuideObject::OnEnable() {
    if (!currControlScheme)
        return;
    schemeSub_ = currControlScheme->AddListener(*this, [this](const std::string& scheme, const std::string&) {
        // currShortcut is read when the scheme changes, so one subscription serves whichever
        // shortcut the slot holds by then.
        if (currShortcut)
            ShowIcon(icon.Get(), currShortcut->GetIcon(scheme));
    });
}

void GuideObject::OnDisable() {
    schemeSub_.Reset();
}

} // namespace Tovrin::Module::BtnConsole::Component
