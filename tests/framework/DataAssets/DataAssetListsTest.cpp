/*
 * Loads list assets from JSON and checks that their entries resolve to the registered assets by
 * identity, in the order written. The referenced assets are added to the store first, under the
 * paths that the list then names. An entry of the wrong asset type makes the load throw instead of
 * leaving a gap.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/DataAssets/AudioRefList.h"
#include "framework/Runtime/DataAssets/SpriteList.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/HeadlessWorld.h"

using Brasko::DataAssets::AudioRefList;
using Brasko::DataAssets::SpriteList;

TEST(AudioRefList, KeepsItsReferencesInContentOrder) {
    Engine::Testing::HeadlessWorld world;
    const auto* first = Engine::Assets::AddFromJson("Test/AudioRefList/First", R"({"$type": "AudioRefSO"})");
    const auto* second =
        Engine::Assets::AddFromJson("Test/AudioRefList/Second", R"({"$type": "AudioRefSO"})");
    // Second is listed before First, so content order can be told apart from the order of
    // registration. The null entry keeps its place, giving three elements and not two.
    auto* list = dynamic_cast<AudioRefList*>(Engine::Assets::AddFromJson(
        "Test/AudioRefList/List",
        R"({"$type": "AudioRefList", "list": [{"asset": "Test/AudioRefList/Second"},
            {"asset": "Test/AudioRefList/First"}, null]})"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List().size(), 3u);
    EXPECT_EQ(list->List()[0], second);
    EXPECT_EQ(list->List()[1], first);
    EXPECT_EQ(list->List()[2], nullptr);
}

TEST(AudioRefList, AnAssetOfAnotherKindIsAContentError) {
    Engine::Testing::HeadlessWorld world;
    // The path resolves to a real asset, so only its type can cause the ContentError.
    Engine::Assets::AddFromJson("Test/AudioRefList/NotASound", R"({"$type": "SpriteList"})");
    EXPECT_THROW(Engine::Assets::AddFromJson(
                     "Test/AudioRefList/Wrong",
                     R"({"$type": "AudioRefList", "list": [{"asset": "Test/AudioRefList/NotASound"}]})"),
                 Engine::ContentError);
}

TEST(SpriteList, KeepsItsSpritesInContentOrder) {
    Engine::Testing::HeadlessWorld world;
    auto* sprite =
        Engine::Assets::Add("Test/SpriteList/Dot", Engine::Sprite::Create(Engine::Texture2D::Create(2, 2)));
    // The same sprite is named twice and must appear twice: the list does not merge duplicates.
    auto* list = dynamic_cast<SpriteList*>(Engine::Assets::AddFromJson(
        "Test/SpriteList/List",
        R"({"$type": "SpriteList", "sprites": [{"asset": "Test/SpriteList/Dot"}, {"asset": "Test/SpriteList/Dot"}]})"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Sprites().size(), 2u);
    EXPECT_EQ(list->Sprites()[0], sprite);
    EXPECT_EQ(list->Sprites()[1], sprite);
}
