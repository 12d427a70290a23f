/*
 * Runs a timed script over the popup singleton: Start fixes the language, then Update adds up
 * frame time and asks Due about each step in turn. Due reads the shared clock and sets the step's
 * flag, so a step runs at most once per component. Steps do not wait for each other; their order
 * comes from the times and, within one frame, from the order of the code.
 */
#include "framework/Runtime/Module.UI.Popup/_Test/Test_PopupShowcase.h"

#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::UI::Popup::_Test {

ENGINE_REGISTER(Test_PopupShowcase);

namespace {
void ChangeLanguage(int language) {
    Localization::LocalizationSingleton* localization = nullptr;
    if (Localization::LocalizationSingleton::TryGetInstance(localization))
        localization->ChangeLanguage(language);
}
} // namespace

void Test_PopupShowcase::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("firstPopup", firstPopup);
    r.Field("secondPopup", secondPopup);
    r.Field("modalOption", modalOption);
    r.Field("startLanguage", startLanguage);
    r.Field("switchLanguage", switchLanguage);
    r.Field("firstAt", firstAt);
    r.Field("secondAt", secondAt);
    r.Field("modalAt", modalAt);
    r.Field("languageAt", languageAt);
}

void Test_PopupShowcase::Start() {
    // A fixed first language, so pictures do not depend on the machine's locale.
    ChangeLanguage(startLanguage);
}

bool Test_PopupShowcase::Due(float at, bool& done) const {
    // A step whose time was passed by a long frame still fires: with times 0.1 and 0.2, a first
    // frame of 0.25 s opens both layers.
    if (done || at < 0.0f || elapsed_ < at)
        return false;
    done = true;
    return true;
}

void Test_PopupShowcase::Update() {
    elapsed_ += Engine::Time::DeltaTime();
    PopupSingleton* popups = nullptr;
    // Leaving before the first Due call keeps the steps pending until a popup singleton exists;
    // the clock has already advanced, so overdue steps then run together.
    if (!PopupSingleton::TryGetInstance(popups))
        return;
    // Due comes first in the condition, so an unset popup still uses up its step.
    if (Due(firstAt, firstDone_) && firstPopup)
        popups->OpenLayer(firstPopup.Get());
    if (Due(secondAt, secondDone_) && secondPopup)
        popups->OpenLayer(secondPopup.Get());
    if (Due(modalAt, modalDone_))
        popups->OpenModal(modalOption).Forget();
    if (Due(languageAt, languageDone_))
        ChangeLanguage(switchLanguage);
}

} // namespace Brasko::Module::UI::Popup::_Test
