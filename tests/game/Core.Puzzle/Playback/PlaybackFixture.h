#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/SceneManager.h"

namespace PlaybackTesting {

using Brasko::Data::Direction;
using Tovrin::Core::Puzzle::Entity::Data::EntityData;
using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::Entity::Utility::BoardText;
using Tovrin::Core::Puzzle::Playback::PlaybackHandler;

inline const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

/// Seven rows, top (y = 6) first; rows not given have no floor.
inline std::string Board(std::initializer_list<std::string_view> rows) {
    std::string text;
    int n = 0;
    for (std::string_view row : rows) {
        text += row;
        text += '\n';
        ++n;
    }
    for (; n < 7; ++n)
        text += "# # # # # # # # # #\n";
    return text;
}

inline Direction DirOf(char c) {
    switch (c) {
    case 'L':
        return Direction::Left;
    case 'R':
        return Direction::Right;
    case 'U':
        return Direction::Up;
    case 'D':
        return Direction::Down;
    }
    return Direction::None;
}

/// The shipped puzzle scene playing a level made in the test, with the save singleton and its holders
/// (whose first main level is that level) beside it. One per world: a table's cases each make their own.
class PuzzleRun {
public:
    /// The level the scene will play; change it before `Open`.
    HolderTesting::SO_LevelData* MakeLevel(std::string_view board, int stepLimit,
                                           const std::string& name = "Level_T") {
        auto* level = w.Level(name, stepLimit);
        level->map = BoardText::Parse(board, Handler());
        level->clearAnimType = Tovrin::Core::Puzzle::Enum::GameClearAnimType::None;
        levels.push_back(level);
        return level;
    }

    /// Starts the saves (the first made level is the current one) and loads the puzzle scene.
    void Open() {
        Open([] {});
    }
    /// The same, with `configure` setting more of the holders' data before they read their files.
    template <class Configure> void Open(Configure configure) {
        w.StartSaves([&] {
            w.level->levelTable = w.Table({levels.begin(), levels.end()});
            w.level->levelDataFirst = levels.front();
            configure();
        });
        ASSERT_TRUE(w.startedOk);
        ASSERT_NE(w.world.LoadSceneNow("Puzzle", Engine::LoadSceneMode::Additive), nullptr) << Errors();
        w.world.StepFrames(1);
        controller = Engine::FindObjectOfType<PlaybackHandler>();
        ASSERT_NE(controller, nullptr);
    }
    /// Opens and waits until the player may move.
    void OpenAndPlay() {
        Open();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUnlocked()) << Errors();
    }
    /// Marks the tips after deaths and resets as read, so that a death gives play back at once instead of
    /// waiting for the player to read the tip.
    void TipsRead() {
        for (const char* tip : {"Dialogues/Tip_FirstDeath", "Dialogues/Tip_ThirdDeath"})
            w.tutorial->CheckTutorialDisabledAndSet(
                Engine::Assets::Load<Tovrin::Module::Dialogue::Architecture::DialogueSO>(tip)->Name());
    }
    bool WaitUnlocked(int maxFrames = 400) {
        return w.world.StepUntil([&] { return !controller->IsInputLocked(); }, maxFrames);
    }
    /// Each move once the controller accepts input; false when one was never accepted.
    bool Moves(std::string_view moves) {
        for (char c : moves) {
            if (!WaitUnlocked())
                return false;
            controller->TryMove(DirOf(c));
        }
        return true;
    }
    /// Lets every animation end.
    void Settle() { w.world.StepSeconds(2.0); }

    std::string Errors() const {
        auto e = w.world.Errors();
        return e.empty() ? std::string() : e.front();
    }
    std::string Shown() const { return BoardText::Format(controller->mapInstance, Handler()); }
    int Energy() const { return controller->currEnergy->Value(); }
    const EntityData* Player() const { return controller->mapInstance.GetPlayer(Handler()).first; }

    HolderTesting::HolderTestWorld w;
    std::vector<const HolderTesting::SO_LevelData*> levels;
    PlaybackHandler* controller = nullptr;
};

} // namespace PlaybackTesting
