/*
 * Runs the arrival in the house and the way out to the puzzle. Start locks the input and builds
 * one entry sequence: the screen is uncovered, then comes the epilogue, a first-visit dialogue or
 * the plain finish. Outside the epilogue the cats are placed first, and control later reaches
 * OnAfterStart, which unlocks the input, unless the dialogue leads straight to the puzzle. The
 * callbacks and decorators that run later share currMaxLevel, which Start reads once.
 */
#include "game/Scripts/Core.DuredeHouse/DuredeHouseHandler.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Epilogue/EpilogueHandler.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"
#include "game/Scripts/Core.DuredeHouse/PostDecorator/Base/HousePostDecorator.h"
#include "game/Scripts/Core.DuredeHouse/PreDecorator/Base/HousePreDecorator.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse {

using Architecture::HouseReturnType;
using LevelHolder = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
using HouseHolder = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Transition = Brasko::Module::Transition::TransitionSingleton;

ENGINE_REGISTER(DuredeHouseHandler);

void DuredeHouseHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("returnType", returnType);
    r.Field("isInputLocked", isInputLocked);
    r.Field("puzzleScn", puzzleScn);
    r.Field("cats", cats);
    r.Field("missionSelect", missionSelect);
    r.Field("epilogueHandler", epilogueHandler);
    r.Method("OnClickStartMission", &DuredeHouseHandler::OnClickStartMission);
    r.Method("OnClickOpenMissionSelect", &DuredeHouseHandler::OnClickOpenMissionSelect);
}

void DuredeHouseHandler::SetLocked(bool locked) {
    if (isInputLocked)
        isInputLocked->SetValue(locked);
}

void DuredeHouseHandler::Start() {
    SetLocked(true);
    auto* levels = Saves::Get<LevelHolder>();
    if (!levels) {
        // Locked for good would leave the player in front of a covered screen with nothing to press.
        Engine::Log::Error("House: no level save data; the house opens without its entry");
        Transition::EndTransition();
        SetLocked(false);
        return;
    }
    currMaxLevel = levels->GetMaxLevel();
    // Run before EndTransition, so that what they change is in place when the screen opens.
    for (auto* deco : GetGameObject()->GetComponentsInChildren<PostDecorator::Base::HousePreDecorator>())
        if (deco->Enabled())
            deco->OnPreHouseEnter(currMaxLevel);

    auto entry = ::Tween::Sequence::Create();
    // Without an active transition nothing is appended, and the entry begins with the next step.
    if (auto uncover = Transition::EndTransition(); uncover.IsActive())
        entry.Append(uncover);

    // Filled before the cats are placed, as each earned cat is offered these brains. A handler
    // that fails to initialize or has no brain is left out.
    fBrains.clear();
    for (auto* handler : Engine::FindObjectsOfType<Furniture::FurnitureHandler>(true))
        if (handler->Initialize() && handler->Brain())
            fBrains.emplace_back(handler->Brain());

    // The epilogue replaces the rest of the entry: no cats, mission list or dialogue are set up,
    // and this method leaves the input locked. It is asked for before the visit is reported below.
    if (levels->ShowEpilogue()) {
        if (epilogueHandler) {
            epilogueHandler->InitEpilogue();
            if (auto play = epilogueHandler->PlayEpilogue(); play.IsActive())
                entry.Append(play);
        }
        levels->OnVisitDuredeHouse(currMaxLevel);
        return;
    }

    auto* house = Saves::Get<HouseHolder>();
    for (const auto& ref : cats) {
        CatFSM::CatBrain* cat = ref.Get();
        if (!cat)
            continue;
        // Without house save data no cat counts as earned, so all of them are hidden.
        const bool earned = house && house->IsCatEarned(cat->CatType());
        cat->GetGameObject()->SetActive(earned);
        if (!earned)
            continue;
        // A random start spot within 4 units of the parent's origin on x and z. The cat is then
        // offered to the brains in order, and the first to accept it ends the search.
        const float x = Engine::Random::Range(-4.0f, 4.0f);
        const float z = Engine::Random::Range(-4.0f, 4.0f);
        cat->GetTransform()->SetLocalPosition({x, -0.5f, z});
        for (const auto& brain : fBrains)
            if (brain && brain->TryEnterCat(cat))
                break;
    }

    // Without the variable the value is None, which keeps the mission list closed.
    const HouseReturnType how = returnType ? returnType->Value() : HouseReturnType::None;
    if (missionSelect)
        missionSelect->SetActive(how == HouseReturnType::MissionSelectForced ||
                                 how == HouseReturnType::MissionSelect);

    // Called whether or not the level has a dialogue, so the visit is reported either way. With no
    // level at all, true leads to the plain finish.
    const bool visited = currMaxLevel ? levels->OnVisitDuredeHouse(currMaxLevel) : true;
    if (currMaxLevel && !visited && currMaxLevel->houseDialogue) {
        const auto* dialogue = currMaxLevel->houseDialogue;
        // Placed at 0 s, alongside the uncovering, so the objects are switched before the dialogue
        // opens at the end of the sequence.
        entry.InsertCallback(0.0f, [dialogue] {
            for (const auto& [key, enable] : dialogue->PreProcessObjects())
                Architecture::HouseStory::SetEventEnable(key, 0.0f, enable);
        });
        entry.AppendCallback(Engine::BindLambda(this, [dialogue](DuredeHouseHandler* self) {
            Architecture::HouseStory::OpenDialogue(
                dialogue, Engine::Bind(self, &DuredeHouseHandler::OnAfterDialogue), true);
        }));
    } else {
        entry.AppendCallback(Engine::Bind(this, &DuredeHouseHandler::OnAfterStart));
    }
}

void DuredeHouseHandler::OnDisable() {
    Architecture::HouseStory::CloseTooltip();
}

void DuredeHouseHandler::OnAfterDialogue() {
    if (!currMaxLevel)
        return;
    switch (currMaxLevel->postHouseDialogueAction) {
    // The mission list is opened on top of the usual finish, which still unlocks the input and
    // runs the decorators.
    case Puzzle::Enum::PostDialogueAction::ToLevelSelect:
        if (missionSelect)
            missionSelect->SetActive(true);
        OnAfterStart();
        break;
    // OnAfterStart is left out, so the input stays locked and OnClickStartMission does nothing
    // while the screen is being covered.
    case Puzzle::Enum::PostDialogueAction::ToPuzzle:
        GoToPuzzle();
        break;
    default:
        OnAfterStart();
        break;
    }
}

void DuredeHouseHandler::OnAfterStart() {
    // Unlocked before the decorators run, so a decorator that locks the input again keeps its
    // lock.
    SetLocked(false);
    for (auto* deco : GetGameObject()->GetComponentsInChildren<PostDecorator::Base::HousePostDecorator>())
        if (deco->Enabled())
            deco->OnPostHouseEnter(currMaxLevel);
}

void DuredeHouseHandler::GoToPuzzle() {
    // Copied so that the callback does not depend on this object by the time the cover is
    // complete.
    const std::string scene = puzzleScn;
    Transition::AfterCover(0, [scene] { Engine::SceneManager::LoadScene(scene); });
}

void DuredeHouseHandler::OnClickStartMission() {
    // A missing lock variable counts as unlocked.
    if (isInputLocked && isInputLocked->Value())
        return;
    auto* levels = Saves::Get<LevelHolder>();
    if (!levels)
        return;
    const Puzzle::Data::SO_LevelData* next = nullptr;
    levels->GetNextLevel(next);
    if (!next)
        return;
    // Must come before the scene change, since GoToPuzzle passes on only a scene name and not the
    // level.
    levels->SetCurrLevel(next);
    GoToPuzzle();
}

void DuredeHouseHandler::OnClickOpenMissionSelect() {
    Architecture::HouseStory::CloseTooltip();
    if (missionSelect)
        missionSelect->SetActive(true);
}

} // namespace Tovrin::Core::DuredeHouse
