/*
 * Runs a puzzle level from scene start to the load of the next scene. Start and StartLevel build
 * the board and its views, a chain of callbacks plays the intro, TryMove then handles each turn,
 * and GameClearTask or StartRestart takes over when a turn ends the level or the energy.
 * `mapInstance` is the live board, and `historyList` holds copies of it for undo, reset and
 * restart. `isPlaybackLocked` keeps input out during the intro, the restart and the clear, so
 * every path that sets it must either release it or leave the scene.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/Configs/PlaybackConfig.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/DialogueZoomPivot.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/MissionDescBeltEffect.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/ObjectiveLabel.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/data/Assets.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderTweens.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback {

ENGINE_REGISTER(PlaybackHandler);

using Entity::Data::EntityData;
using Entity::Enum::ActionResultType;
using Entity::Enum::EntityType;
using Enum::GameClearAnimType;
using PlayComponent::AnimationEntity::EntityAnimType;
using PlayComponent::AnimationEntity::IEntityAnimListener;
using SaveLevel = Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
using Brasko::Module::Transition::TransitionSingleton;
using Module::Cartoon::CartoonSingleton;
using Module::CatAcquire::CatAcquireSingleton;
using Module::Dialogue::DialogueSingleton;
using Module::Tooltip::TooltipSingleton;

namespace {

// The shared variables and events may be unset: reads then give false or 0, and Write and Raise do
// nothing. An unset lock therefore counts as open.
bool Read(const Shared::BoolVariable* v) {
    return v && v->Value();
}
int Read(const Shared::IntVariable* v) {
    return v ? v->Value() : 0;
}
template <class V, class T> void Write(V* v, const T& value) {
    if (v)
        v->SetValue(value);
}
void Raise(Shared::VoidEvent* e) {
    if (e)
        e->Raise();
}
void PlayOnce(const Brasko::Module::Audio::Data::AudioRefSO* sfx) {
    if (sfx)
        sfx->PlayOneShot();
}
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// A dialogue or cut-scene that nobody can show would never call back, and the level would stay locked for
// good; such a step is skipped instead, as a missing asset is.
bool CanShowDialogue(const Module::Dialogue::Architecture::DialogueSO* dialogue) {
    // Only the returned bool matters; the pointer is there because the call needs somewhere to put
    // the instance.
    DialogueSingleton* d = nullptr;
    return dialogue && !dialogue->Scripts().empty() && DialogueSingleton::TryGetInstance(d);
}
bool CanShowCartoon(const Module::Cartoon::Architecture::SO_Cartoon* cartoon) {
    CartoonSingleton* c = nullptr;
    return cartoon && CartoonSingleton::TryGetInstance(c);
}

// Null when either the object or the component is missing, so callers can fall back to plain
// showing and hiding.
PlayComponent::ObjectiveLabel* ObjectiveOf(const Engine::Ref<Engine::GameObject>& object) {
    auto* o = object.Get();
    return o ? o->GetComponent<PlayComponent::ObjectiveLabel>() : nullptr;
}

// The search resumes at the cut, since the rest of the text has moved up to it. `part` must not be
// empty: it would be found at the same place for ever.
std::string WithoutAll(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// Straight-line distance in cells: one step is 1, a diagonal neighbour about 1.41, two cells 2.
float Distance(Engine::Vector2Int a, Engine::Vector2Int b) {
    const float dx = static_cast<float>(a.x - b.x);
    const float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void PlaybackHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("puzzleScn", puzzleScn);
    r.Field("duredeHouseScn", duredeHouseScn);
    r.Field("revertTween", revertTween);
    r.Field("failureTween", failureTween);
    r.Field("interactionTween", interactionTween);
    r.Field("moveTween", moveTween);
    r.Field("pushNormalTween", pushNormalTween);
    r.Field("pushHeavyTween", pushHeavyTween);
    r.Field("logicHandler", logicHandler);
    r.Field("camHolder", camHolder);
    r.Field("cam", cam);
    r.Field("entityHolder", entityHolder);
    r.Field("missionStartBelt", missionStartBelt);
    r.Field("missionEndBelt", missionEndBelt);
    r.Field("btnGroup", btnGroup);
    r.Field("hintBtn", hintBtn);
    r.Field("objectiveLabel", objectiveLabel);
    r.Field("imageEffect", imageEffect);
    r.Field("defaultProfile", defaultProfile);
    r.Field("inputDelayTimer", inputDelayTimer);
    r.Field("baseInputDelay", baseInputDelay);
    r.Field("farInputDelay", farInputDelay);
    r.Field("spawnPostDelay", spawnPostDelay);
    r.Field("returnPreDelay", returnPreDelay);
    r.Field("returnPostDelay", returnPostDelay);
    r.Field("camMoveTweenOnGameClear", camMoveTweenOnGameClear);
    r.Field("camSizeTweenOnGameClear", camSizeTweenOnGameClear);
    r.Field("gameClearCamSize", gameClearCamSize);
    r.Field("moveFailedSfx", moveFailedSfx);
    r.Field("spawnSfx", spawnSfx);
    r.Field("dieSfx", dieSfx);
    r.Field("missionClearZoomInSfx", missionClearZoomInSfx);
    r.Field("onClickUndoSfx", onClickUndoSfx);
    r.Field("onClickResetSfx", onClickResetSfx);
    r.Field("isEnergyEnabled", isEnergyEnabled);
    r.Field("currEnergy", currEnergy);
    r.Field("maxEnergy", maxEnergy);
    r.Field("historyLimit", historyLimit);
    r.Field("isPausedByPopup", isPausedByPopup);
    r.Field("isPlaybackLocked", isPlaybackLocked);
    r.Field("isUIHidden", isUIHidden);
    r.Field("houseReturnType", houseReturnType);
    r.Field("onGameStart", onGameStart);
    r.Field("onUndo", onUndo);
    r.Field("onReset", onReset);
    r.Field("onReborn", onReborn);
    r.Field("onGameClear", onGameClear);
    r.Field("onPlayerHistoryChange", onPlayerHistoryChange);
    r.Field("onPlayerCoordChange", onPlayerCoordChange);
    r.Field("playerTotalStep", playerTotalStep);
    r.Method("OnClickUndo", &PlaybackHandler::OnClickUndo);
    r.Method("OnClickReset", &PlaybackHandler::OnClickReset);
    r.Method("OnClickBackToDuredeHouse", &PlaybackHandler::OnClickBackToDuredeHouse);
}

// ---- The turn ----

bool PlaybackHandler::IsInputLocked() const {
    // Shared gate of TryMove, OnClickUndo and OnClickReset. The energy counts only on a level with
    // a step limit; there, an energy of 0 blocks undo and reset as well as moves.
    return Read(isPlaybackLocked) || inputDelayTimer.IsEnabled ||
           (Read(isEnergyEnabled) && Read(currEnergy) < 1) || DialogueSingleton::IsActivated() ||
           CartoonSingleton::IsActivated() || Read(isPausedByPopup);
}

void PlaybackHandler::Update() {
    // IsInputLocked tests whether the timer is enabled, not how much time has passed, so it has to
    // be stopped here once it runs out.
    if (inputDelayTimer.OnTime())
        inputDelayTimer.Stop(true);
}

const PlaybackHandler::TweenConfig& PlaybackHandler::Preset(const TweenConfig* config) const {
    // Static because a reference to it is returned; an unset preset thus gives the default values
    // of TweenConfig.
    static const TweenConfig fallback;
    return config ? *config : fallback;
}

void PlaybackHandler::ArmInputDelay(float seconds) {
    inputDelayTimer.Set(seconds);
}

void PlaybackHandler::TryMove(Direction dir) {
    if (IsInputLocked() || !logicHandler || historyList.empty())
        return;
    // The turn is played on the live board itself. The last history entry still holds the board
    // before the turn, which is what UpdateViews needs as its starting point.
    const Entity::Data::ActionResult result = logicHandler->StartAction(mapInstance, dir);

    const TweenConfig* preset = moveTween;
    switch (result.type) {
    case ActionResultType::Failure:
        preset = failureTween;
        PlayOnce(moveFailedSfx);
        break;
    case ActionResultType::Push: {
        // The weight of the pushed entity picks the tween; an entity without known logic is
        // treated as a normal push.
        const auto* kind = logicHandler->GetLogicOf(result.pushedActor);
        preset =
            kind && kind->Weight() == Entity::Enum::EntityWeight::Heavy ? pushHeavyTween : pushNormalTween;
        break;
    }
    case ActionResultType::Interact:
        preset = interactionTween;
        break;
    case ActionResultType::Move:
        break;
    }
    // The player turns to face the key even when the move fails, but a failed turn adds no history
    // entry.
    currPlayerDirection = dir;
    // Saved before UpdateViews, which overwrites `currPlayerCoord` with the cell on the new board.
    if (result.type != ActionResultType::Failure)
        prevPlayerCoord = currPlayerCoord;

    UpdateViews(&historyList.back().mapInstance, mapInstance, dir, Preset(preset), result.type, false);

    const float d = Distance(currPlayerCoord, prevPlayerCoord);
    // Long moves lock input for longer. The limit of 1.5 lies between a diagonal neighbour (1.41)
    // and two cells; at distance 3 the wait is (2 * FarDistanceMultiplier + 1) * `farInputDelay`.
    ArmInputDelay(d >= 1.5f
                      ? ((d - 1.0f) * Configs::PlaybackConfig::FarDistanceMultiplier + 1.0f) * farInputDelay
                      : baseInputDelay);
    if (result.type == ActionResultType::Failure)
        return;

    // Tested before the energy is spent, so a last step that also clears the level counts as a win
    // and not as a death.
    const bool cleared = mapInstance.IsGameClear(*logicHandler);
    if (Read(isEnergyEnabled)) {
        Write(currEnergy, Read(currEnergy) - 1);
        if (Read(currEnergy) <= 0 && !cleared) {
            // The fatal turn is not added to the history; the restart goes back to the first
            // entries anyway.
            StartRestart();
            return;
        }
    }
    // Has to come after the energy is written, because the entry stores it, and before
    // GameClearTask, which reads the directions from the history.
    AddHistory();
    // A push or interaction that leaves the player in place costs energy but is not counted as a
    // step.
    if (currPlayerCoord != prevPlayerCoord) {
        if (onPlayerCoordChange)
            onPlayerCoordChange->Raise(
                {static_cast<float>(currPlayerCoord.x), static_cast<float>(currPlayerCoord.y)});
        Write(playerTotalStep, Read(playerTotalStep) + 1);
    }
    if (cleared)
        GameClearTask();
}

void PlaybackHandler::UpdateViews(const MapData* prev, const MapData& curr, Direction dir,
                                  const TweenConfig& preset, ActionResultType type, bool revert) {
    // Entities are matched between the two boards by guid. Without a previous board there is
    // nothing to match, so no view is updated, though the player's cell still is.
    const std::vector<const EntityData*> before =
        prev ? prev->GetEntities() : std::vector<const EntityData*>{};
    const std::vector<const EntityData*> after = curr.GetEntities();
    // Kept because the views are given both the old and the new cell of the player.
    const Engine::Vector2Int oldCoord = currPlayerCoord;
    if (logicHandler)
        if (const EntityData* player = curr.GetPlayer(*logicHandler).first)
            currPlayerCoord = player->coord;

    auto byGuid = [](const std::vector<const EntityData*>& list, int guid) -> const EntityData* {
        for (const EntityData* e : list)
            if (e->guid == guid)
                return e;
        return nullptr;
    };
    // The live board is the one views may read; a revert's board is the live board too.
    for (const auto& ref : entityInstances) {
        Graphic::EntityGraphic* view = ref.Get();
        if (!view)
            continue;
        const EntityData* p = byGuid(before, view->Guid());
        const EntityData* c = byGuid(after, view->Guid());
        // A view whose entity is missing from either board is left as it is.
        if (!p || !c)
            continue;
        // A revert takes its state from the target board alone; a normal turn gets both states, so
        // the view can play the change between them.
        if (revert)
            view->RevertToState(mapInstance, *c, dir, preset);
        else
            view->OnUpdate(*p, *c, dir, preset, type, currPlayerCoord, oldCoord, mapInstance);
    }
}

void PlaybackHandler::AddHistory() {
    // When full, the oldest turn after the base entries is dropped. The start board is never the
    // one removed, so reset and restart still work after a long game.
    if (static_cast<int>(historyList.size()) >= historyLimit + BaseHistoryCount)
        historyList.erase(historyList.begin() + BaseHistoryCount);
    historyList.emplace_back(mapInstance, Read(currEnergy), currPlayerCoord, currPlayerDirection);
    Raise(onPlayerHistoryChange);
}

// Restores entry `prev`; `prevPrev` is the entry before it. Both must be valid indices, and the
// caller trims the list afterwards, since the entries are still read here.
void PlaybackHandler::GoBack(std::size_t prevPrev, std::size_t prev) {
    ArmInputDelay(baseInputDelay);
    mapInstance = historyList[prev].mapInstance;
    currPlayerDirection = historyList[prev].playerDirection;
    // The views start from the board they show now; the entry being left may already be gone.
    const MapData from = historyList[prevPrev].mapInstance;
    UpdateViews(&from, mapInstance, currPlayerDirection, Preset(revertTween), ActionResultType::Move, true);
    // Puts the previous cell back to what it was when entry `prev` was the newest.
    prevPlayerCoord = historyList[prevPrev].playerCoord;
    // Gives back the energy of the restored entry, so an undone turn costs nothing and a restart
    // begins with the full limit.
    Write(currEnergy, historyList[prev].currEnergy);
    Raise(onPlayerHistoryChange);
}

void PlaybackHandler::OnClickUndo() {
    // The list starts with two copies of the start board, so three entries mean one turn to take
    // back. With four entries, undo restores index 2 and then drops index 3.
    const std::size_t n = historyList.size();
    if (IsInputLocked() || n < 3)
        return;
    ++statistic.undoUseCount;
    GoBack(n - 3, n - 2);
    historyList.pop_back();
    PlayOnce(onClickUndoSfx);
    Raise(onUndo);
}

void PlaybackHandler::OnClickReset() {
    if (IsInputLocked() || historyList.size() < 3)
        return;
    ++statistic.resetUseCount;
    // Entry 1 is the start board, and entry 0 is its twin that serves as the entry before it.
    GoBack(0, 1);
    historyList.erase(historyList.begin() + BaseHistoryCount, historyList.end());
    PlayOnce(onClickResetSfx);
    Raise(onReset);
}

void PlaybackHandler::SetPlayerShown(bool shown) {
    if (auto* player = currPlayer.Get())
        player->GetGameObject()->SetActive(shown);
}

void PlaybackHandler::StartRestart() {
    // The spent energy alone would block input only until GoBack refills it; this lock holds until
    // the player is back on the board.
    Write(isPlaybackLocked, true);
    PlayOnce(dieSfx);
    ++statistic.deathCount;

    // Not tied to the controller: it runs on over the transition, and each step checks the controller.
    auto seq = ::Tween::Sequence::Create();
    seq.AppendInterval(returnPreDelay);
    seq.AppendCallback(Engine::BindLambda(
        this, [](PlaybackHandler*) { IEntityAnimListener::Broadcast(EntityAnimType::FailureReturn); }));
    seq.AppendInterval(returnPostDelay);
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        TransitionSingleton::AfterCover(
            0, Engine::BindLambda(self, [](PlaybackHandler* s) {
                // The board is reset behind the cover, so the jump back is not seen. The player
                // stays hidden until the uncover ends and then appears with the spawn sound.
                s->GoBack(0, 1);
                s->historyList.erase(s->historyList.begin() + BaseHistoryCount, s->historyList.end());
                s->SetPlayerShown(false);
                TransitionSingleton::AfterUncover(Engine::BindLambda(s, [](PlaybackHandler* t) {
                    t->SetPlayerShown(true);
                    PlayOnce(t->spawnSfx);
                    // Released before `onReborn` is raised, so its listeners find the level
                    // playable.
                    Write(t->isPlaybackLocked, false);
                    Raise(t->onReborn);
                }));
            }));
    }));
}

// ---- Start ----

void PlaybackHandler::Start() {
    // Held through the whole intro; OnAfterGameStartAnimation releases it.
    Write(isPlaybackLocked, true);
    if (auto* c = cam.Get())
        c->transparencySortMode = Engine::TransparencySortMode::CustomAxis;
    auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveLevel>();
    if (!holder)
        throw std::runtime_error("PlaybackHandler: no SaveDataHolder_Level is loaded");
    currLevel = holder->GetCurrLevel();
    if (!currLevel)
        throw std::runtime_error("PlaybackHandler: the level holder names no level to play");
    const auto* progress = holder->GetLevelProgress(currLevel);
    // A copy taken on entry. OnVisitLevel and OnClearLevel are called later, and the first-visit
    // and already-cleared checks must keep answering for the time before this run.
    currProgress = progress ? std::optional(*progress) : std::nullopt;
    isLevelCleared = progress && progress->isLevelCleared;
    StartLevel();
}

void PlaybackHandler::InstantiateActorGraphic(const EntityData& entity) {
    const auto* kind = logicHandler->GetLogicOf(&entity);
    // A kind without a view template takes part in the board but has nothing to draw.
    if (!kind || kind->ViewTemplate().empty())
        return;
    const auto* prefab = Engine::Assets::Load<Engine::Prefab>(kind->ViewTemplate());
    Engine::GameObject* object = Engine::Instantiate(prefab, entityHolder.Get());
    auto* view = object->GetComponent<Graphic::EntityGraphic>();
    if (!view) {
        // Such an object is not added to `entityInstances`, so it gets no updates. If it was the
        // player or the goal, StartLevel throws.
        Engine::Log::Error("PlaybackHandler: view template \"" + kind->ViewTemplate() +
                           "\" has no EntityGraphic");
        return;
    }
    view->Initialize(mapInstance, entity);
    entityInstances.emplace_back(view);
    if (kind->IsPlayer()) {
        // Both cells start equal, so no distance is measured before the first turn.
        prevPlayerCoord = currPlayerCoord = entity.coord;
        if (auto* player = dynamic_cast<Graphic::EntityGraphic_Player*>(view))
            currPlayer = player;
    }
    if (kind->IsGoal())
        if (auto* goal = dynamic_cast<Graphic::EntityGraphic_Goal*>(view))
            currGoal = goal;
}

void PlaybackHandler::StartLevel() {
    statistic = {};
    statistic._levelName = WithoutAll(currLevel->Name(), "(LevelData) ");
    inputDelayTimer.Stop(true);
    // The rig keeps z at -10 here and in both camera moves of the clear, so only its x and y
    // change.
    if (auto* rig = camHolder.Get())
        rig->SetPosition({currLevel->camPos.x, currLevel->camPos.y, -10.0f});
    if (auto* c = cam.Get())
        c->SetOrthographicSize(currLevel->camSize);
    if (auto* effect = imageEffect.Get())
        effect->SetProfile(currLevel->imageEffectProfile ? currLevel->imageEffectProfile : defaultProfile);
    // The interface stays hidden until the intro is over.
    Write(isUIHidden, true);
    SetShown(hintBtn, currLevel->stepLimit >= 1 && currLevel->showHintBtn);
    if (auto* objective = ObjectiveOf(objectiveLabel))
        objective->PreUpdate(*currLevel);
    if (!currLevel->scnName.empty())
        Engine::SceneManager::LoadScene(currLevel->scnName, Engine::LoadSceneMode::Additive);

    if (!logicHandler)
        throw std::runtime_error("PlaybackHandler: logicHandler is not set");
    // A working copy: turns change this board and not the level's own map.
    mapInstance = currLevel->map;
    // Comes before the views are created, as each of them is initialised from this board.
    logicHandler->InitializeAction(mapInstance);
    for (const EntityData& floor : mapInstance.Floors())
        InstantiateActorGraphic(floor);
    for (const EntityData& actor : mapInstance.Actors())
        InstantiateActorGraphic(actor);
    // Both are required from here on: the facing is worked out from their positions.
    if (!currPlayer || !currGoal)
        throw std::runtime_error("Player or Goal is null");

    const bool limited = currLevel->stepLimit != 0;
    // The energy values are written before the AddHistory calls below, which store the current
    // energy in the start entries.
    Write(isEnergyEnabled, limited);
    Write(currEnergy, currLevel->stepLimit);
    Write(maxEnergy, currLevel->stepLimit);
    Write(playerTotalStep, 0);
    SetShown(btnGroup, limited);
    // The player first looks towards the goal; when both have the same x it looks right.
    currPlayerDirection = currPlayer->GetTransform()->Position().x <= currGoal->GetTransform()->Position().x
                              ? Direction::Right
                              : Direction::Left;
    historyList.clear();
    // Added twice on purpose: GoBack needs an entry before the one it restores, and with two equal
    // ones even the first turn can be undone.
    AddHistory();
    AddHistory();
    currPlayer->SetSkin(currLevel->duredeSkinType);
    currPlayer->SetDirection(currPlayerDirection);
    // Hidden until OnAfterStartCartoon brings the player in with the spawn sound.
    SetPlayerShown(false);

    const bool firstVisit = !currProgress || !currProgress->isLevelVisited;
    // The uncover is the transition's own, so a new cover may cut it short; without a transition the
    // start waits half a second instead.
    ::Tween::Sequence uncover = TransitionSingleton::EndTransition();
    // Three ways lead to OnAfterStartCartoon: after the cut-scene on a first visit, at the end of
    // a running uncover, or after the fixed wait. Exactly one is taken, hence the returns.
    if (firstVisit && CanShowCartoon(currLevel->startCartoon)) {
        // The cut-scene opens while the screen uncovers; once it closes, a cover hides its closing.
        auto seq = ::Tween::Sequence::Create();
        seq.SetLink(GetGameObject());
        seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
            CartoonSingleton::Open(
                self->currLevel->startCartoon, Engine::BindLambda(self, [](PlaybackHandler* s) {
                    TransitionSingleton::AfterCover(0, Engine::BindLambda(s, [](PlaybackHandler* t) {
                                                        // Closed only once the screen is covered; the intro
                                                        // goes on when it is uncovered again.
                                                        CartoonSingleton::Close();
                                                        TransitionSingleton::AfterUncover(Engine::Bind(
                                                            t, &PlaybackHandler::OnAfterStartCartoon));
                                                    }));
                }));
        }));
        return;
    }
    if (uncover.IsActive()) {
        uncover.AppendCallback(Engine::Bind(this, &PlaybackHandler::OnAfterStartCartoon));
        return;
    }
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.AppendInterval(0.5f);
    seq.AppendCallback(Engine::Bind(this, &PlaybackHandler::OnAfterStartCartoon));
}

void PlaybackHandler::OnAfterStartCartoon() {
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        if (const auto* bgm = self->currLevel->bgm)
            bgm->SwitchFade(true);
        self->SetPlayerShown(true);
        PlayOnce(self->spawnSfx);
    }));
    seq.AppendInterval(spawnPostDelay);
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        const bool firstVisit = !self->currProgress || !self->currProgress->isLevelVisited;
        const auto* dialogue = self->currLevel->startDialogue;
        // The dialogue gets the next step as its callback. Without a dialogue to show the step is
        // called directly, as the level would otherwise stay locked.
        if (firstVisit && CanShowDialogue(dialogue))
            DialogueSingleton::Open(dialogue, Engine::Bind(self, &PlaybackHandler::OnAfterGameStartAnimation),
                                    true);
        else
            self->OnAfterGameStartAnimation();
    }));
}

void PlaybackHandler::OnAfterGameStartAnimation() {
    // Recorded only now, when the intro is through, so leaving during the intro does not mark the
    // level as visited here.
    if (auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveLevel>())
        holder->OnVisitLevel(currLevel);
    Write(isUIHidden, false);
    // The interface is shown and input released before `onGameStart` is raised.
    Write(isPlaybackLocked, false);
    Raise(onGameStart);
    // An object without the ObjectiveLabel component is simply shown or hidden by the level's
    // flag.
    if (auto* objective = ObjectiveOf(objectiveLabel))
        objective->EnableObjective(*currLevel);
    else
        SetShown(objectiveLabel, currLevel->enableObjective);
    if (auto* beltObject = missionStartBelt.Get())
        if (auto* belt = beltObject->GetComponent<PlayComponent::MissionDescBeltEffect>())
            belt->StartAnim();
}

// ---- Clear and exits ----

void PlaybackHandler::GameClearTask() {
    TooltipSingleton::Close(nullptr);
    // Not released again in this class after a clear: the sequence ends by loading another scene.
    Write(isPlaybackLocked, true);
    if (auto* objective = ObjectiveOf(objectiveLabel))
        objective->PostUpdate(*currLevel);

    // Steps are taken from the energy spent: a limit of 10 with 4 left gives 6, and undone turns
    // are not in it because undo gives their energy back. Without a limit both values are 0, and
    // so is the result.
    statistic.stepCount = Read(maxEnergy) - Read(currEnergy);
    statistic.endTimespanSec = Module::SaveLoad::Architecture::LevelResultStatistic::NowUtcSeconds();
    statistic.totalTimeSec = statistic.endTimespanSec - statistic.startTimespanSec;
    statistic.moveDirections.clear();
    // The base entries are no turns and are skipped. Turns undone, reset or dropped by the history
    // limit are missing from this list.
    for (std::size_t i = BaseHistoryCount; i < historyList.size(); ++i)
        statistic.moveDirections.emplace_back(Brasko::Data::ToString(historyList[i].playerDirection));
    // Saved before any clear animation starts, so the result does not depend on the animation
    // playing to its end.
    if (auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveLevel>())
        holder->OnClearLevel(currLevel, statistic);
    Raise(onGameClear);

    auto seq = ::Tween::Sequence::Create();
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        Write(self->isUIHidden, true);
        IEntityAnimListener::Broadcast(EntityAnimType::OnReachGoal);
    }));
    seq.AppendInterval(camMoveTweenOnGameClear ? camMoveTweenOnGameClear->delay : 0.0f);
    const auto* endDialogue = currLevel->endDialogue;
    // Without an end dialogue the clear animation starts at time 0, together with the goal
    // animation, and does not wait for the delay. An already cleared level skips its dialogue too.
    if (!endDialogue || isLevelCleared || !CanShowDialogue(endDialogue)) {
        seq.InsertCallback(0.0f, Engine::Bind(this, &PlaybackHandler::GameClearAnimation));
        return;
    }
    // The camera closes in on the level's pivot for the end dialogue, which opens once it is there.
    if (auto* pivot = Engine::FindObjectOfType<PlayComponent::DialogueZoomPivot>()) {
        const Engine::Vector3 at = pivot->GetTransform()->Position();
        const TweenConfig& move = Preset(camMoveTweenOnGameClear);
        const TweenConfig& size = Preset(camSizeTweenOnGameClear);
        if (auto* rig = camHolder.Get())
            seq.Insert(0.0f, ::Tween::Move(rig, {at.x, at.y, -10.0f}, move.duration).SetEase(move.ease));
        if (auto* c = cam.Get())
            seq.Insert(0.0f, ::Tween::OrthoSize(c, pivot->ZoomAmount(), size.duration).SetEase(size.ease));
    }
    // Appended at the end of the longest part. With a delay of 0.3 s and camera tweens of 0.8 and
    // 1.0 s, the dialogue opens at 1.0 s; without a pivot it opens after the delay.
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        DialogueSingleton::Open(self->currLevel->endDialogue,
                                Engine::Bind(self, &PlaybackHandler::GameClearAnimation), true);
    }));
}

void PlaybackHandler::GameClearAnimation() {
    auto seq = ::Tween::Sequence::Create();
    // Start time of the last part appended below; the end belt appears at that moment. It stays 0
    // when neither the cut-in nor the show-off plays.
    float lastStart = 0.0f;
    const GameClearAnimType anim = currLevel->clearAnimType;
    if (Enum::HasFlag(anim, GameClearAnimType::Camera)) {
        PlayOnce(missionClearZoomInSfx);
        const TweenConfig& move = Preset(camMoveTweenOnGameClear);
        const TweenConfig& size = Preset(camSizeTweenOnGameClear);
        if (auto* rig = camHolder.Get())
            seq.Insert(0.0f, ::Tween::Move(rig,
                                           {static_cast<float>(currPlayerCoord.x),
                                            static_cast<float>(currPlayerCoord.y), -10.0f},
                                           move.duration)
                                 .SetEase(move.ease));
        if (auto* c = cam.Get())
            seq.Insert(0.0f, ::Tween::OrthoSize(c, gameClearCamSize, size.duration).SetEase(size.ease));
    }
    // The cut-in plays only on the first clear and only for reward values from 2 up; Open may also
    // return nothing, and the sequence then goes on without it.
    if (!isLevelCleared && static_cast<int>(currLevel->rewardCatType) >= 2)
        if (auto cutIn = CatAcquireSingleton::Open(currLevel->rewardCatType)) {
            lastStart = seq.Duration();
            seq.Append(*cutIn);
        }
    if (Enum::HasFlag(anim, GameClearAnimType::ShowOff))
        if (auto* player = currPlayer.Get()) {
            // Read before the append, when the duration is still the start of the new part. With 1
            // s of camera and a 2 s cut-in the show-off starts at 3 s, and the belt with it.
            lastStart = seq.Duration();
            seq.Append(player->OnGameClear());
        }
    if (Enum::HasFlag(anim, GameClearAnimType::ClearBelt))
        seq.InsertCallback(lastStart, Engine::BindLambda(this, [](PlaybackHandler* self) {
                               SetShown(self->missionEndBelt, true);
                           }));
    seq.AppendCallback(Engine::BindLambda(this, [](PlaybackHandler* self) {
        TransitionSingleton::AfterCover(0, Engine::BindLambda(self, [](PlaybackHandler* s) {
                                            const auto* endCartoon = s->currLevel->endCartoon;
                                            // No uncover on this path: the screen stays covered
                                            // while the next scene is loaded.
                                            if (s->isLevelCleared || !CanShowCartoon(endCartoon)) {
                                                s->OnAfterGameClear();
                                                return;
                                            }
                                            CartoonSingleton::Open(
                                                endCartoon, Engine::BindLambda(s, [](PlaybackHandler* t) {
                                                    TransitionSingleton::AfterCover(
                                                        1, Engine::BindLambda(t, [](PlaybackHandler* u) {
                                                            // A second cover hides the closing of the cut-scene
                                                            // and the scene change that follows.
                                                            CartoonSingleton::Close();
                                                            u->OnAfterGameClear();
                                                        }));
                                                }));
                                            // The cut-scene was opened behind the cover, so the
                                            // screen has to be uncovered for it to be seen.
                                            TransitionSingleton::EndTransition();
                                        }));
    }));
}

void PlaybackHandler::OnAfterGameClear() {
    CatAcquireSingleton::Close();
    switch (currLevel->postClearAction) {
    case Enum::PostPuzzleAction::ToNextLevel:
        // Loads the puzzle scene again; its Start asks the level holder which level to play.
        LoadSceneSingle(puzzleScn);
        return;
    case Enum::PostPuzzleAction::ToDuredeHouse:
        // The return type is a shared variable, written before the load so that it is in place
        // when the house scene starts.
        Write(houseReturnType, Core::DuredeHouse::Architecture::HouseReturnType::HouseForced);
        break;
    case Enum::PostPuzzleAction::ToLevelSelect:
        Write(houseReturnType, Core::DuredeHouse::Architecture::HouseReturnType::MissionSelectForced);
        break;
    }
    LoadSceneSingle(duredeHouseScn);
}

void PlaybackHandler::OnClickBackToDuredeHouse() {
    // IsInputLocked is not asked here, so the player can leave during a lock too.
    TooltipSingleton::Close(nullptr);
    TransitionSingleton::AfterCover(0, Engine::BindLambda(this, [](PlaybackHandler* self) {
                                        self->LoadSceneSingle(self->duredeHouseScn);
                                    }));
}

void PlaybackHandler::LoadSceneSingle(const std::string& name) {
    // The name is remembered before the load. Single mode replaces what is loaded, including the
    // scene StartLevel may have added.
    requestedScene_ = name;
    Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single);
}

void PlaybackHandler::OnDestroy() {
    // Covers the ways out that do not pass through GameClearTask or the back button, so no tooltip
    // is left open.
    TooltipSingleton::Close(nullptr);
}

} // namespace Tovrin::Core::Puzzle::Playback
