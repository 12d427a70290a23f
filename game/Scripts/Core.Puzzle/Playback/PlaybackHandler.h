/*
 * Drives one level of play: moves, undo and reset enter through public methods, engine callbacks
 * start and tick the level, and private steps change the board, the graphics and the history. The
 * current board is in mapInstance, the graphics showing it in entityInstances, and earlier states
 * in historyList, so code that changes one of them has to keep the others in step. Settings,
 * shared variables and events are raw pointers that start null and must be assigned before they
 * are used.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Helper/Timer.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/ActionResult.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Goal.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayHistory.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelProgress.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/ImageEffectProfile.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::Puzzle::Playback {

/// The level controller: owns the live board of the level being played and everything around a turn (the
/// input lock, the turn, the view update, the input delay, the step energy, the bounded history with undo
/// and reset, death and restart), and the level's start, clear and exits.
///
/// Sequences that must outlive the controller (restart, clear, back to the house) run on untied, and each
/// of their steps checks that the controller is still alive before touching it.
class PlaybackHandler : public Engine::Behaviour {
public:
    using Direction = Brasko::Data::Direction;
    using TweenConfig = Brasko::Data::DefaultTweenConfig;
    using AudioRef = Brasko::Module::Audio::Data::AudioRefSO;
    using MapData = Entity::Data::MapData;
    using Level = Data::SO_LevelData;

    static constexpr int BaseHistoryCount = 2;

    // Level (filled at start).
    const Level* currLevel = nullptr;
    // Holds nothing until a value is assigned, so test it before reading; empty is a different
    // state from a progress object in which nothing has been achieved.
    std::optional<Module::SaveLoad::Architecture::LevelProgress> currProgress;
    bool isLevelCleared = false;
    Module::SaveLoad::Architecture::LevelResultStatistic statistic;
    std::string puzzleScn;
    std::string duredeHouseScn;

    // Tween presets per turn result.
    const TweenConfig* revertTween = nullptr;
    const TweenConfig* failureTween = nullptr;
    const TweenConfig* interactionTween = nullptr;
    const TweenConfig* moveTween = nullptr;
    const TweenConfig* pushNormalTween = nullptr;
    const TweenConfig* pushHeavyTween = nullptr;

    // Points to const, as the level, tween and audio assets do: none of them can be written
    // through these pointers, so the state that changes during play lives in mapInstance and the
    // fields near it.
    const Entity::Logic::SO_EntityLogicHandler* logicHandler = nullptr;
    Engine::Ref<Engine::Transform> camHolder;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> entityHolder;

    // Interface objects (their behaviour belongs to the level interface).
    Engine::Ref<Engine::GameObject> missionStartBelt;
    Engine::Ref<Engine::GameObject> missionEndBelt;
    Engine::Ref<Engine::GameObject> btnGroup;
    Engine::Ref<Engine::GameObject> hintBtn;
    Engine::Ref<Engine::GameObject> objectiveLabel;
    Engine::Ref<Engine::ImageEffect> imageEffect;
    const Engine::ImageEffectProfile* defaultProfile = nullptr;

    Brasko::Helper::Timer inputDelayTimer;
    // Read as seconds, the unit ArmInputDelay takes, 0.05 is three frames at 60 frames per second,
    // and the 0.33 of farInputDelay is about twenty.
    float baseInputDelay = 0.05f;
    float farInputDelay = 0.33f;
    float spawnPostDelay = 0.5f;
    float returnPreDelay = 0.2f;
    float returnPostDelay = 0.3f;
    const TweenConfig* camMoveTweenOnGameClear = nullptr;
    const TweenConfig* camSizeTweenOnGameClear = nullptr;
    float gameClearCamSize = 2.5f;

    const AudioRef* moveFailedSfx = nullptr;
    const AudioRef* spawnSfx = nullptr;
    const AudioRef* dieSfx = nullptr;
    const AudioRef* missionClearZoomInSfx = nullptr;
    const AudioRef* onClickUndoSfx = nullptr;
    const AudioRef* onClickResetSfx = nullptr;

    Shared::BoolVariable* isEnergyEnabled = nullptr;
    Shared::IntVariable* currEnergy = nullptr;
    Shared::IntVariable* maxEnergy = nullptr;

    MapData mapInstance;
    // Elements have the general graphic type, while currPlayer and currGoal keep the specific
    // ones, so calls particular to those two need no cast. Whenever graphics are replaced, both
    // references must be refreshed too.
    std::vector<Engine::Ref<Graphic::EntityGraphic>> entityInstances;
    std::vector<PlayHistory> historyList;
    // Signed, whereas historyList.size() is unsigned: in a direct comparison a limit of -1 would
    // convert to the largest size_t and bound nothing.
    int historyLimit = 32;

    // Both coordinates start at (0, 0), so that value alone does not show that a player has been
    // placed.
    Engine::Vector2Int prevPlayerCoord{0, 0};
    Engine::Vector2Int currPlayerCoord{0, 0};
    Direction currPlayerDirection = Direction::Right;
    Engine::Ref<Graphic::EntityGraphic_Player> currPlayer;
    Engine::Ref<Graphic::EntityGraphic_Goal> currGoal;

    // These flags are shared variables, so other holders can change them between two calls without
    // any method here running.
    Shared::BoolVariable* isPausedByPopup = nullptr;
    Shared::BoolVariable* isPlaybackLocked = nullptr;
    Shared::BoolVariable* isUIHidden = nullptr;
    SharedVariables::HouseReturnTypeVariable* houseReturnType = nullptr;

    Shared::VoidEvent* onGameStart = nullptr;
    Shared::VoidEvent* onUndo = nullptr;
    Shared::VoidEvent* onReset = nullptr;
    Shared::VoidEvent* onReborn = nullptr;
    Shared::VoidEvent* onGameClear = nullptr;
    Shared::VoidEvent* onPlayerHistoryChange = nullptr;
    Shared::Vector2Event* onPlayerCoordChange = nullptr;
    Shared::IntVariable* playerTotalStep = nullptr;

    const Level* CurrLevel() const { return currLevel; }
    // The pointer is a snapshot: currPlayer can be reassigned later, so ask again instead of
    // storing the result.
    Graphic::EntityGraphic_Player* Player() const { return currPlayer.Get(); }
    // A view, not a copy: adding or removing entries can invalidate it, so take a new one after a
    // turn, an undo or a reset.
    std::span<const PlayHistory> HistoryList() const { return historyList; }
    bool IsLevelCleared() const { return isLevelCleared; }
    bool IsInputLocked() const;

    /// One turn; ignored while input is locked.
    void TryMove(Direction dir);
    // Undo can reach back only as far as the entries still held in historyList.
    void OnClickUndo();
    void OnClickReset();
    void OnClickBackToDuredeHouse();

    /// The last scene this controller asked to load, for the exits' checks.
    const std::string& RequestedScene() const { return requestedScene_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartLevel();
    void InstantiateActorGraphic(const Entity::Data::EntityData& entity);
    // The OnAfter steps take no arguments, so whatever they need must already be in members when
    // the step before them ends.
    void OnAfterStartCartoon();
    void OnAfterGameStartAnimation();
    void GameClearTask();
    void GameClearAnimation();
    void OnAfterGameClear();

    // As a pointer, prev can express that there is no earlier board, while curr is always
    // required. The separate revert flag lets the same result type be shown forwards or backwards.
    void UpdateViews(const MapData* prev, const MapData& curr, Direction dir, const TweenConfig& preset,
                     Entity::Enum::ActionResultType type, bool revert);
    // With no parameters, it can record only what the members hold, so they must be up to date
    // before the call.
    void AddHistory();
    // Both arguments are unsigned, so check the history size before deriving them: with one entry,
    // size() - 2 wraps to a huge number instead of giving -1.
    void GoBack(std::size_t prevPrev, std::size_t prev);
    void StartRestart();
    void ArmInputDelay(float seconds);
    const TweenConfig& Preset(const TweenConfig* config) const;
    void SetPlayerShown(bool shown);
    void LoadSceneSingle(const std::string& name);

    // Starts empty. RequestedScene() returns a reference to this member, so a caller that may
    // outlive the controller needs its own copy.
    std::string requestedScene_;
};

} // namespace Tovrin::Core::Puzzle::Playback
