/*
 * Checks that the shipped interface content agrees with itself, without playing any of it. Four
 * prefabs are loaded into one scene, and what they hold is compared across components, with the
 * skeletons they draw, and with the level table. No frame is stepped, so the values are those that
 * loading leaves behind.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/Runtime/Utility/Pooling/SimplePool_RectTransform.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStory.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftCartoon.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftDialogue.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyHandler.h"
#include "game/Scripts/Core.DuredeHouse/MissionBubble.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Module.CatAcquire/Architecture/CatFace.h"
#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "support/HeadlessWorld.h"

using namespace Tovrin::Core::DuredeHouse;

namespace {

// The shipped interface of the house, as its prefabs place it.
TEST(HouseInterfaceContent, TheHeartPoolCarriesAWholeCraftRewardAndTheMapHoldsEveryLevel) {
    Engine::Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"prefab": "Prefabs/House/CraftMenu"}, {"prefab": "Prefabs/House/HintEnergy"},
        {"prefab": "Prefabs/House/MissionSelect"}, {"prefab": "Prefabs/House/CatAcquire"}]})"));
    auto* craft = Engine::FindObjectOfType<Craft::CraftSystem>();
    auto* hearts = Engine::FindObjectOfType<HintEnergy::HintEnergyHandler>();
    ASSERT_TRUE(craft && hearts && hearts->pool);
    // A gain while every heart flies is lost, so one craft must fit in the pool.
    EXPECT_GE(static_cast<int>(hearts->pool->objects.size()), craft->energyCount);
    // Without this, a reward of zero would let the pool comparison above pass with an empty pool.
    EXPECT_GT(craft->energyCount, 0);

    // The craft's cut-scene draws two of its pictures, each an animation of its own graphic with a sound;
    // every furniture story has lines and a speaker on each side, a cat in a skin its figure has.
    auto* cartoon = craft->cartoon.Get();
    ASSERT_NE(cartoon, nullptr);
    EXPECT_NE(cartoon->skipBtn.Get(), nullptr);
    EXPECT_GE(cartoon->groups.size(), 2u);
    for (const auto& group : cartoon->groups) {
        // All three are asserted first because the next check reads through the graphic and the
        // animation, also in its failure message.
        ASSERT_TRUE(group.graphic && group.anim && group.sfx);
        // The animation is looked up by name in this graphic's own skeleton. A reference made for
        // another figure would still load, but its name would not be found here.
        EXPECT_NE(group.graphic->GetSkeletonData()->FindAnimation(group.anim->AnimationName()), nullptr)
            << group.anim->Name();
    }
    auto* stage = craft->dialogue.Get();
    ASSERT_NE(stage, nullptr);
    // An empty list would skip the loop below and pass with nothing checked.
    ASSERT_FALSE(stage->storyList.empty());
    using Target = Craft::Enum::FurnitureStoryTarget;
    for (const auto* story : stage->storyList) {
        ASSERT_TRUE(story && story->dialogue) << "a story without its dialogue";
        SCOPED_TRACE(story->dialogue->Name());
        EXPECT_FALSE(story->dialogue->Scripts().empty());
        EXPECT_FALSE(story->furnitureList.empty());
        for (const Target side : {story->leftTarget, story->rightTarget}) {
            EXPECT_NE(side, Target::None);
            if (side < Target::Nabi)
                continue;
            // The target's number doubles as an index into catSkins, so the bound is asserted
            // before use: a target of 5 needs at least 6 entries. Targets below Nabi are no cats
            // and have left the loop already.
            const auto skin = static_cast<std::size_t>(side);
            ASSERT_LT(skin, stage->catSkins.size());
            // Each cat graphic must have the skin, whichever side the story puts the cat on.
            for (const auto& cat : stage->catGraphics)
                EXPECT_NE(cat->GetSkeletonData()->FindSkin(stage->catSkins[skin]), nullptr)
                    << stage->catSkins[skin];
        }
    }

    const auto* table = Engine::Assets::Load<Tovrin::Core::Puzzle::Data::SO_LevelTable>("Levels/LevelTable");
    // Holds level addresses, so bubbles that share a level count once. The check runs one way:
    // every level in the table needs a bubble, while a bubble with a level outside the table is
    // not reported.
    std::set<const Tovrin::Core::Puzzle::Data::SO_LevelData*> onMap;
    for (auto* bubble : Engine::FindObjectsOfType<Mission::MissionBubble>(true))
        onMap.insert(bubble->levelData);
    for (const auto* level : table->MainLevels())
        EXPECT_TRUE(onMap.count(level)) << level->Name();
    for (const auto* level : table->BonusLevels())
        EXPECT_TRUE(onMap.count(level)) << level->Name();

    // Every cat a level can reward has its portrait in the cut-in.
    using CatFlag = CatFSM::Architecture::CatFlag;
    // Collects the faces' cat bits into one mask, including faces on inactive objects, which the
    // true argument brings in.
    CatFlag portraits = CatFlag::None;
    for (auto* face : Engine::FindObjectsOfType<Tovrin::Module::CatAcquire::Architecture::CatFace>(true))
        portraits = portraits | face->Type();
    // A reward passes when all its bits are among the portraits. With portraits 3, a reward of 1
    // gives 1 & 3 = 1 and passes, while 5 gives 5 & 3 = 1 and fails. A level that rewards no cat
    // gives 0 on both sides and passes.
    for (const auto& levels : {table->MainLevels(), table->BonusLevels()})
        for (const auto* level : levels)
            EXPECT_EQ(level->rewardCatType & portraits, level->rewardCatType) << level->Name();
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
