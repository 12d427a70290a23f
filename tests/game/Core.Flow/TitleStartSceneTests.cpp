/*
 * Checks which scene the title starts when a current level exists: the level's replay option picks
 * the puzzle or the house, and a house scene that cannot be loaded gives way to the puzzle. Each
 * case builds its own save world with a single level in it.
 */
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.Flow/TitleFlowHandler.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

using Tovrin::Core::Flow::TitleFlowHandler;
using Tovrin::Core::Puzzle::Enum::ReplayOption;

TEST(TitleFlowHandler, TheCurrentLevelsReplayOptionChoosesTheScene) {
    struct Case {
        ReplayOption option;
        const char* house;
        const char* scene;
    };
    // Without the house scene in the build, the house's levels start in the puzzle.
    for (Case c : {Case{ReplayOption::StartFromPuzzle, "Demo_Popups", "Demo_Toast"},
                   Case{ReplayOption::StartFromDuredeHouse, "Demo_Popups", "Demo_Popups"},
                   Case{ReplayOption::StartFromDuredeHouse, "NoSuchHouse", "Demo_Toast"}}) {
        HolderTesting::HolderTestWorld w;
        auto* level = w.Level("Level_T");
        level->replayOption = c.option;
        // The callback puts the level into the table and makes it the first one, which gives the
        // title a current level to ask.
        w.StartSaves([&] {
            w.level->levelTable = w.Table({level});
            w.level->levelDataFirst = level;
        });
        ASSERT_TRUE(w.startedOk);
        auto* t = Engine::GameObject::Create("Title")->AddComponent<TitleFlowHandler>();
        t->puzzleScn = "Demo_Toast";
        t->duredeHouseScn = c.house;
        // Holds the name of the latest load, so a second, unexpected load would replace the right
        // answer and fail the case.
        std::string loaded;
        auto sub = Engine::SceneManager::SceneLoaded().Add(
            [&](Engine::Scene* s, Engine::LoadSceneMode) { loaded = s->Name(); });
        t->StartGame();
        w.world.StepFrames(2);
        EXPECT_EQ(loaded, c.scene) << static_cast<int>(c.option);
    }
}
