/*
 * Tests two things on the board that react to the player's coordinate: a collectible that earns a
 * piece of furniture, and a fire that goes out. Both listen to a shared coordinate event, so a
 * test raises a cell instead of moving a player. For the collectible, the result is followed
 * through the earned flag, the house save and the popup. For the fire, it is followed through its
 * done flag and the smoke that appears after a delay.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Fire/FireEntity.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/PlayerZeoliteHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/ZeoliteEntity.h"
#include "platform/engine/Transform.h"

namespace {

using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;
using Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Fire::FireEntity;
using Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite::PlayerZeoliteHandler;
using Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite::ZeoliteEntity;
using FurnitureState = Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;

// The furniture piece and the save entry share this key, which is how a test finds what the
// collectible earned.
constexpr const char* Key = "Furniture.Test.Name";

/// The saves, a furniture piece, the player-coordinate event and the scene's collectible handler.
struct CoordRig {
    HolderTesting::HolderTestWorld w;
    SO_FurnitureData piece;
    Shared::Vector2Event coord;
    PlayerZeoliteHandler* handler = nullptr;

    // A given state is written to the house once the saves have started and before any collectible
    // exists, so that the collectible finds it when it starts.
    explicit CoordRig(std::optional<FurnitureState> saved = std::nullopt) {
        piece.SetNameKey(Key);
        w.StartSaves();
        if (saved)
            w.house->data.furnitureDict.Set(Key, *saved);
        auto* popup = Engine::GameObject::Create("Popup");
        // The popup starts hidden, so PopupShown() is true only after something has opened it.
        popup->SetActive(false);
        handler = Engine::GameObject::Create("Handler")->AddComponent<PlayerZeoliteHandler>();
        handler->zeoliteCanvas = popup;
    }
    // Sets the position before adding the component and the furniture and event before the first
    // frame, so everything is in place when the component starts. The frame stepped at the end
    // lets it work out its cell and look up the save.
    ZeoliteEntity* Collectible(Engine::Vector3 at, const SO_FurnitureData* furniture) {
        auto* object = Engine::GameObject::Create("Collectible");
        object->GetTransform()->SetPosition(at);
        auto* z = object->AddComponent<ZeoliteEntity>();
        z->furniture = furniture;
        z->onPlayerCoordChanged = &coord;
        w.world.StepFrames(1);
        return z;
    }
    std::optional<FurnitureState> Saved() const { return w.house->GetFurnitureState(Key); }
    bool PopupShown() const { return handler->zeoliteCanvas->ActiveSelf(); }
};

// Halves go to the even neighbour: 3.5 becomes 4, 2.5 becomes 2 and 1.5 becomes 2. Rounding halves
// upward would put 2.5 in cell 3 and fail.
TEST(ZeoliteEntity, ItTakesTheCellOfItsPositionRoundedHalfToEven) {
    struct Case {
        Engine::Vector3 at;
        Engine::Vector2Int cell;
    } const cases[] = {{{3.5f, 2.5f, 0}, {4, 2}}, {{2.5f, 1.5f, 0}, {2, 2}}, {{5.0f, 0.4f, 0}, {5, 0}}};
    for (const Case& c : cases) {
        CoordRig rig;
        EXPECT_EQ(rig.Collectible(c.at, &rig.piece)->targetCoord, c.cell) << c.at.x << ", " << c.at.y;
    }
}

TEST(ZeoliteEntity, SteppingOnItEarnsThePieceOnceAndSavesItInTheHouseRecord) {
    CoordRig rig;
    ZeoliteEntity* z = rig.Collectible({4, 2, 0}, &rig.piece);
    rig.coord.Raise({3, 2});
    EXPECT_FALSE(z->isEarned) << "a neighbouring cell does nothing";
    rig.coord.Raise({4, 2});
    EXPECT_TRUE(z->isEarned);
    EXPECT_EQ(rig.Saved(), FurnitureState::NotCrafted);
    EXPECT_TRUE(rig.PopupShown()) << "no dialogue can play here, so the picture shows at once";
    rig.w.FlushWrites();
    // Closed by hand before the second step, so a popup opened again would be visible to the last
    // check.
    rig.handler->CloseZeolitePopup();
    rig.coord.Raise({4, 2}); // undo and step again
    EXPECT_FALSE(rig.PopupShown()) << "earned once";
}

TEST(ZeoliteEntity, APieceEarnedBeforeMakesItAppearEarnedAndDeaf) {
    // One state from the start of a piece's life and one from the end, to show that being crafted
    // or placed counts as earned too.
    for (FurnitureState state : {FurnitureState::NotCrafted, FurnitureState::Placed}) {
        CoordRig rig(state);
        ZeoliteEntity* z = rig.Collectible({1, 1, 0}, &rig.piece);
        EXPECT_TRUE(z->isEarned);
        rig.coord.Raise({1, 1});
        EXPECT_FALSE(rig.PopupShown()) << "not earned again on a replay";
        // The saved state must stay as it was; earning again would set a placed piece back to
        // NotCrafted.
        EXPECT_EQ(rig.Saved(), state);
    }
}

TEST(ZeoliteEntity, AfterADisableAndEnableItCanStillBeCollected) {
    CoordRig rig;
    ZeoliteEntity* z = rig.Collectible({2, 3, 0}, &rig.piece);
    // Going off and on again must leave the collectible listening to the event, with its cell
    // still known.
    z->GetGameObject()->SetActive(false);
    z->GetGameObject()->SetActive(true);
    rig.coord.Raise({2, 3});
    EXPECT_TRUE(z->isEarned);
    EXPECT_EQ(rig.Saved(), FurnitureState::NotCrafted);
}

TEST(ZeoliteEntity, WithoutFurnitureItHidesItself) {
    CoordRig rig;
    SO_FurnitureData unnamed;
    const SO_FurnitureData* none = nullptr;
    // Covers both a missing piece and a piece without a name key. The cast gives both entries the
    // same pointer type, which the braced list needs.
    for (const SO_FurnitureData* f : {none, static_cast<const SO_FurnitureData*>(&unnamed)}) {
        ZeoliteEntity* z = rig.Collectible({0, 0, 0}, f);
        EXPECT_FALSE(z->GetGameObject()->ActiveSelf());
    }
}

TEST(ZeoliteEntity, TheFirstCollectibleRecordsItsDialogueAndTheNextOpensThePictureDirectly) {
    CoordRig rig;
    Tovrin::Module::Dialogue::Architecture::DialogueSO first;
    // The name doubles as the key under which the tutorial record is looked up below.
    first.SetName("Zeolite_FirstEarned");
    rig.handler->firstEarnedDialogue = &first;
    rig.Collectible({1, 0, 0}, &rig.piece);
    // One step must both record the dialogue and show the picture, even though the dialogue is
    // assigned this time.
    rig.coord.Raise({1, 0});
    EXPECT_TRUE(rig.w.tutorial->IsDisabled("Zeolite_FirstEarned")) << "recorded as shown";
    EXPECT_TRUE(rig.PopupShown());
}

TEST(FireEntity, AFireGoesOutWhenThePlayerStandsOnItsCell) {
    // The player's cell is always (2, 2) and only the fire's place varies. An offset of 0.05 in x
    // still counts as the same place, but 0.2 in z does not, so height matters as well as the
    // cell.
    struct Case {
        const char* name;
        Engine::Vector3 at;
        bool out;
    } const cases[] = {{"on the cell", {2, 2, 0}, true},
                       {"0.05 beside the centre", {2.05f, 2, 0}, true},
                       {"raised by 0.2", {2, 2, 0.2f}, false},
                       {"the next cell", {3, 2, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::HeadlessWorld world;
        Shared::Vector2Event coord;
        auto* object = Engine::GameObject::Create("Fire");
        object->GetTransform()->SetPosition(c.at);
        auto* smoke = Engine::GameObject::Create("Smoke");
        smoke->SetActive(false);
        auto* fire = object->AddComponent<FireEntity>();
        fire->smoke = smoke;
        fire->onPlayerCoordChanged = &coord;
        // The event is assigned after the component was added, so the object is switched off and
        // on to make it subscribe to that event.
        fire->GetGameObject()->SetActive(false);
        fire->GetGameObject()->SetActive(true); // listening starts on enable
        coord.Raise({2, 2});
        // The flag changes within the raise itself, while the smoke comes later; that is why the
        // two are checked at different times.
        EXPECT_EQ(fire->isDone, c.out);
        EXPECT_FALSE(smoke->ActiveSelf()) << "the smoke waits for the delay";
        world.StepSeconds(0.3);
        EXPECT_EQ(smoke->ActiveSelf(), c.out);
    }
}

TEST(FireEntity, ItBurnsAgainOnlyAfterADisableAndEnable) {
    Engine::Testing::HeadlessWorld world;
    Shared::Vector2Event coord;
    // Left at the origin, so its cell is (0, 0), and without a smoke object, which going out does
    // not require.
    auto* fire = Engine::GameObject::Create("Fire")->AddComponent<FireEntity>();
    fire->onPlayerCoordChanged = &coord;
    fire->GetGameObject()->SetActive(false);
    fire->GetGameObject()->SetActive(true);
    coord.Raise({0, 0});
    ASSERT_TRUE(fire->isDone);
    fire->GetGameObject()->SetActive(false);
    // The player moves away while the fire is disabled, so the fire must relight through being
    // enabled and not through this event.
    coord.Raise({5, 5});
    fire->GetGameObject()->SetActive(true);
    EXPECT_FALSE(fire->isDone);
    coord.Raise({0, 0});
    EXPECT_TRUE(fire->isDone) << "and goes out again";
}

} // namespace
