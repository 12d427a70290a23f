/*
 * Fills the settings popup just before it opens and carries out its buttons. OnPreOpen activates
 * the option rows for the platform and sets the labels from the current level in the save holder.
 * Going back to the house runs as a step of a screen transition, which closes the popup, stores
 * where to return and loads the scene. Quitting runs as a coroutine that waits for the modal's
 * answer, and Close is refused during that time.
 */
#include "game/Scripts/Module.UI.Popup/LayerPopup_Setting.h"

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.UI.Popup/Setting/Base/OptionModule.h"
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Label.h"

namespace Tovrin::Module::UI::Popup {

ENGINE_REGISTER(LayerPopup_Setting);

using Brasko::Module::Transition::TransitionSingleton;
using Brasko::Module::UI::Popup::PopupSingleton;
using Core::DuredeHouse::Architecture::HouseReturnType;
using Holder = SaveLoad::SaveDataHolder::SaveDataHolder_Level;

void LayerPopup_Setting::Reflect(Engine::Reflector& r) {
    LayerPopup_Default::Reflect(r);
    r.Field("houseScn", houseScn);
    r.Field("houseReturnType", houseReturnType);
    r.Field("currPlatform", currPlatform);
    r.Field("options", options);
    r.Field("quitOption", quitOption);
    r.Field("btnGroup", btnGroup);
    r.Field("missionLabel", missionLabel);
    r.Field("levelLabel", levelLabel);
    r.Method("OnClickBackToHouse", &LayerPopup_Setting::OnClickBackToHouse);
    r.Method("OnClickQuit", &LayerPopup_Setting::OnClickQuit);
    r.Method("Close", &LayerPopup_Setting::Close);
}

// The parameter is ignored, and a currPlatform from scene data is overwritten on each open.
void LayerPopup_Setting::OnPreOpen(const std::any&) {
    // The build's platform is fixed; the rows follow it, not the machine the game runs on.
    currPlatform = Data::PlatformFlag::Android;
    // Each row loads its values and sets its own visibility in Activate; an empty entry in the
    // list is skipped.
    for (auto& row : options)
        if (auto* option = row.Get())
            option->Activate(currPlatform);
    auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<Holder>();
    const auto* level = holder ? holder->GetCurrLevel() : nullptr;
    // Without a save holder the tutorial counts as not cleared, so the group is hidden.
    if (auto* group = btnGroup.Get())
        group->SetActive(holder && holder->IsTutorialClear());
    auto* mission = missionLabel.Get();
    auto* name = levelLabel.Get();
    // If either label or the level is missing, both labels keep their earlier text and visibility.
    if (mission && name && level) {
        if (level->missionKey.empty()) {
            mission->GetGameObject()->SetActive(false);
        } else {
            // The text changes before the object is switched on, so a label hidden by a level
            // without a mission comes back with the new mission.
            mission->ChangeKey(level->missionKey);
            mission->GetGameObject()->SetActive(true);
        }
        name->SetText(level->displayName);
    }
}

void LayerPopup_Setting::OnClickBackToHouse(bool enableLevelSelect) {
    TransitionSingleton* transition = nullptr;
    // The instance itself is not used: the lookup makes sure one exists before the static
    // StartTransition is called, and without one the click does nothing.
    if (!TransitionSingleton::TryGetInstance(transition))
        return;
    auto seq = TransitionSingleton::StartTransition(0);
    // Not tied to the popup: closing it is part of the step.
    seq.AppendCallback([variable = houseReturnType, scene = houseScn, enableLevelSelect] {
        // The popup may go away with its layer, so the steps after this use the captured copies
        // and not its fields.
        if (auto* popup = PopupSingleton::Instance().Get())
            popup->CloseLastLayer();
        // Stored before the load, so the new scene finds the value already in place: true gives
        // MissionSelect, false gives House.
        if (variable)
            variable->SetValue(enableLevelSelect ? HouseReturnType::MissionSelect : HouseReturnType::House);
        Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single);
    });
}

void LayerPopup_Setting::OnClickQuit() {
    Quit(quitOption).Forget();
}

// Static, with the option taken by value: the coroutine keeps its own copy and does not need the
// popup object while it waits for the answer.
Tasks::Task<void> LayerPopup_Setting::Quit(Brasko::Module::UI::Popup::Data::ModalOpenOption option) {
    auto* popup = PopupSingleton::Instance().Get();
    if (!popup)
        co_return;
    using Result = Brasko::Module::UI::Popup::Layer::LayerPopup_Modal::Result;
    // Starts as something other than OK, so that an OpenModal that throws ends without quitting.
    Result result = Result::Exception;
    try {
        result = co_await popup->OpenModal(option);
    } catch (const std::exception&) {
        // Another modal shows: no answer, and the game goes on.
    }
    if (result == Result::OK)
        Engine::Application::Quit();
}

void LayerPopup_Setting::Close() {
    auto* popup = PopupSingleton::Instance().Get();
    // One layer means this popup is alone; at two or more the request is dropped. Without a popup
    // singleton there is nothing to ask, and the base closes it.
    if (popup && (popup->IsModalActive() || popup->LayerCount() > 1))
        return;
    LayerPopup_Default::Close();
}

} // namespace Tovrin::Module::UI::Popup
