/*
 * Types a cartoon's narration line into a label and shows a marker when the whole text is out.
 * Start ties the marker to the typewriter's two events; Initialize stores the cartoon that derived
 * modules read their cuts from, and those modules pass each cut's key to PlayNarration.
 * currCartoon is dropped in OnDisable, so Initialize has to run again before further cuts can
 * play.
 */
#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase_Typewriter.h"

#include <algorithm>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/text/Typewriter.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Cartoon::Component {

namespace {
constexpr float NarrationWidth = 500.0f;
constexpr float NarrationHeight = 200.0f;
} // namespace

void CartoonModuleBase_Typewriter::Reflect(Engine::Reflector& r) {
    CartoonModuleBase::Reflect(r);
    r.Field("localizedLabel", localizedLabel);
    r.Field("typewriter", typewriter);
    r.Field("indicator", indicator);
}

void CartoonModuleBase_Typewriter::Start() {
    Engine::Text::Typewriter* tw = typewriter.Get();
    if (!tw)
        return;
    typewriterListeners_.push_back(tw->onTypingStarted.AddListener(*this, [this] { SetIndicator(false); }));
    typewriterListeners_.push_back(tw->onTextShowed.AddListener(*this, [this] { SetIndicator(true); }));
}

void CartoonModuleBase_Typewriter::OnEnable() {
    SetIndicator(false);
}

void CartoonModuleBase_Typewriter::OnDisable() {
    currCartoon = nullptr;
}

void CartoonModuleBase_Typewriter::OnDestroy() {
    typewriterListeners_.clear();
}

void CartoonModuleBase_Typewriter::SetIndicator(bool on) {
    if (auto* i = indicator.Get())
        i->SetActive(on);
}

void CartoonModuleBase_Typewriter::Initialize(const Architecture::SO_Cartoon& cartoon) {
    // Stored before the object is activated, so whatever activation runs already finds the
    // cartoon.
    currCartoon = &cartoon;
    GetGameObject()->SetActive(true);
}

bool CartoonModuleBase_Typewriter::SkipCurrent() {
    Engine::Text::Typewriter* tw = typewriter.Get();
    // False tells the caller that no typing was cut short, which is also the answer when there is
    // no typewriter.
    if (!tw || !tw->IsTyping())
        return false;
    tw->Skip();
    return true;
}

void CartoonModuleBase_Typewriter::PlayNarration(const std::string& key) {
    if (key.empty())
        return;
    Brasko::Module::Localization::Helper::LocalizedLabel* label = localizedLabel.Get();
    // Without a label the text is empty, and the typewriter is still started with it.
    const std::string text = label ? label->ChangeKey(key) : std::string();
    if (Engine::UI::Label* l = label ? label->Label() : nullptr) {
        // The text is measured for wrapping at 500 and both sides are then capped: 620 by 90
        // becomes 500 by 90, and 300 by 260 becomes 300 by 200.
        Engine::Vector2 size = l->GetPreferredValues(text, NarrationWidth);
        size.x = std::min(size.x, NarrationWidth);
        size.y = std::min(size.y, NarrationHeight);
        if (auto* rt = l->GetComponent<Engine::UI::RectTransform>())
            rt->SetSizeDelta(size);
    }
    if (Engine::Text::Typewriter* tw = typewriter.Get()) {
        tw->ShowText(text);
        tw->StartTyping();
    }
}

} // namespace Tovrin::Module::Cartoon::Component
