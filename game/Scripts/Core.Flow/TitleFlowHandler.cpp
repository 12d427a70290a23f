/*
 * Runs the title from entrance to scene change, with isLocked_ as the gate between the steps.
 * Start locks the button, picks the label and hands Entrance to the transition, to run after the
 * uncover. Entrance shows the ending popup if one is due and then unlocks. An accepted press locks
 * again and, after the cover, StartGame chooses the scene and loads it.
 */
#include "game/Scripts/Core.Flow/TitleFlowHandler.h"

#include <filesystem>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.Platform/PlatformSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/data/Assets.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::Flow {

ENGINE_REGISTER(TitleFlowHandler);

using Brasko::Module::Transition::TransitionSingleton;

void TitleFlowHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isPausedByUI", isPausedByUI);
    r.Field("puzzleScn", puzzleScn);
    r.Field("duredeHouseScn", duredeHouseScn);
    r.Field("localizedLabel", localizedLabel);
    r.Field("localeKey", localeKey);
    r.Field("endingModalOption", endingModalOption);
    r.Method("OnClickStart", &TitleFlowHandler::OnClickStart);
}

void TitleFlowHandler::Start() {
    isLocked_ = true;
    auto* platform = Module::Platform::PlatformSingleton::Instance().Get();
    if (auto* label = localizedLabel.Get(); label && platform) {
        // Every overlapping entry applies in turn, so the last one decides.
        for (const auto& [mask, key] : localeKey)
            if (Module::UI::Popup::Data::Overlaps(mask, platform->CurrPlatform()))
                label->ChangeKey(key);
    }
    // The callback may run after this component is gone, so it carries a Ref that Entrance checks
    // before each use instead of a raw pointer.
    Engine::Ref<TitleFlowHandler> self(this);
    // Without a transition there is nothing to uncover, and the button unlocks at once.
    TransitionSingleton::AfterUncover([self] { Entrance(self).Forget(); });
}

Tasks::Task<void> TitleFlowHandler::Entrance(Engine::Ref<TitleFlowHandler> self) {
    using Holder = Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
    auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<Holder>();
    auto* popup = Brasko::Module::UI::Popup::PopupSingleton::Instance().Get();
    // ShowEndingPopup comes last in the chain, so it is not asked when there is no popup singleton
    // to show the result.
    if (holder && popup && self.Get() && holder->ShowEndingPopup()) {
        try {
            co_await popup->OpenModal(self.Get()->endingModalOption);
        } catch (const std::exception&) {
            // Another modal shows: the popup counts as answered.
        }
    }
    // Looked up again because the component may have been destroyed while the modal was awaited.
    if (auto* title = self.Get())
        title->isLocked_ = false;
}

void TitleFlowHandler::OnClickStart() {
    // An unset isPausedByUI counts as not paused.
    if ((isPausedByUI && isPausedByUI->Value()) || isLocked_)
        return;
    // Locked before the cover begins, so a second press during it cannot start another load.
    // Entrance cannot undo this, since it has already unlocked by the time a press gets here.
    isLocked_ = true;
    TransitionSingleton::AfterCover(0, Engine::BindLambda(this, [](TitleFlowHandler* t) { t->StartGame(); }));
}

void TitleFlowHandler::StartGame() {
    using Holder = Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
    auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<Holder>();
    const auto* level = holder ? holder->GetCurrLevel() : nullptr;
    // No save holder or no current level gives false, which leads to the house. With the default
    // names, StartFromPuzzle loads "Puzzle"; any other option loads "DuredeHouse" if
    // Scenes/DuredeHouse.json exists under the content root, and "Puzzle" if not.
    bool puzzle = level && level->replayOption == Core::Puzzle::Enum::ReplayOption::StartFromPuzzle;
    // A build that ships no house scene goes into the level instead of stopping at a missing scene.
    if (!puzzle &&
        !std::filesystem::exists(Engine::Assets::ContentRoot() / "Scenes" / (duredeHouseScn + ".json"))) {
        Engine::Log::Warning("TitleFlowHandler: no scene \"" + duredeHouseScn +
                             "\"; starting the level instead");
        puzzle = true;
    }
    Engine::SceneManager::LoadScene(puzzle ? puzzleScn : duredeHouseScn, Engine::LoadSceneMode::Single);
}

} // namespace Tovrin::Core::Flow
