/*
 * Drives the picker as a player would: a fake cursor is placed, the mouse methods are called by
 * hand, and a frame is stepped whenever the held cat has to follow. The layers decide what the
 * picker's three masks can hit, so cats, floor and pieces need a collider on the right one. Most
 * tests use a flat arrangement in which the world x and y of the cursor are also those of the
 * target. The last one tilts the camera, where a point on screen and a point on the floor no
 * longer share coordinates.
 */
#include <gtest/gtest.h>

#include "../HouseTestKit.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/IVirtualCursor.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/PickerHandle.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/GroundPlane.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace HouseTest;
using ScreenPicker::PickerHandle;

namespace {

// The numbers only have to differ from each other and match the picker's masks. An object on the
// wrong layer is simply not found, with no error to point to it.
constexpr int CatLayer = 8, FloorLayer = 9, FurnitureLayer = 10;

struct FakeCursor : Engine::Behaviour, ScreenPicker::IVirtualCursor {
    // Starts at z = -10, in front of the cats, the floor and the pieces, so that a ray along +z
    // can reach them all.
    Engine::Vector3 at{0, 0, -10};
    Engine::Vector3 CursorPosition() const override { return at; }
};

// The camera looks along +z; cats stand in the plane z = 0, the floor's collider lies at z = 1 and the
// pieces' at z = 2, so a ray from the cursor meets each in turn.
class PickerHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(3);
        MakeFloor();
        auto* floorHit = Engine::GameObject::Create("FloorCollider");
        floorHit->SetLayer(FloorLayer);
        floorHit->GetTransform()->SetPosition({0, 0, 1});
        // Upright and 10 by 6, so pointing works for x from -5 to 5 and y from -3 to 3. It is
        // separate from the floor made by MakeFloor, which lies flat in x and z and serves only
        // for walking.
        floorHit->AddComponent<Engine::Physics::BoxCollider2D>()->SetSize({10, 6});

        cursor = Engine::GameObject::Create("Cursor")->AddComponent<FakeCursor>();
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        arrow = Engine::GameObject::Create("Arrow");
        arrow->SetActive(false);
        auto* go = Engine::GameObject::Create("Picker");
        // Kept inactive until the camera, masks, cursor and arrow are set, so the picker wakes
        // with all of them.
        go->SetActive(false);
        picker = go->AddComponent<PickerHandle>();
        picker->cam = camera;
        picker->catMask = Engine::Physics::LayerMask::Of({CatLayer});
        picker->floorMask = Engine::Physics::LayerMask::Of({FloorLayer});
        picker->furnitureMask = Engine::Physics::LayerMask::Of({FurnitureLayer});
        picker->virtualCursor = cursor;
        picker->arrow = arrow->GetTransform();
        go->SetActive(true);
    }
    CatBrain* Cat(const char* name, CatFlag type, Engine::Vector3 at) {
        auto* cat = MakeCat(assets, name, type, at);
        // The collider sits on a child on the cat layer and reaches 0.3 to each side of the cat,
        // so a cat at x = 1 is hit from 0.7 to 1.3.
        auto* body = Child(cat->GetGameObject(), "Body");
        body->SetLayer(CatLayer);
        body->AddComponent<Engine::Physics::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        return cat;
    }
    FurnitureBrain* Piece(const char* name, Engine::Vector3 at, CatFlag likes, CatFlag dislikes) {
        auto* piece = MakePiece(assets, name, at, likes, dislikes);
        piece->GetGameObject()->SetLayer(FurnitureLayer);
        // The collider is on the piece itself and reaches 0.5 to each side: a piece at x = 1 lies
        // under the cursor from 0.5 to 1.5.
        piece->GetGameObject()->AddComponent<Engine::Physics::BoxCollider2D>()->SetSize({1, 1});
        return piece;
    }
    void PointAt(float x, float y) { cursor->at = {x, y, -10}; }

    Engine::Testing::HeadlessWorld world;
    Assets assets;
    FakeCursor* cursor = nullptr;
    PickerHandle* picker = nullptr;
    Engine::GameObject* arrow = nullptr;
};

TEST_F(PickerHandleTest, PressOnACatPicksItAndNothingElse) {
    auto* cat = Cat("Nabi", CatFlag::Nabi, {1, 0, 0});
    world.StepFrames(1);
    struct Case {
        const char* what;
        float x, y;
        bool picks;
    };
    // The miss has to come first, because a picked cat stays picked for the rest of the loop. The
    // hit is 0.1 off the middle, well within the collider's 0.3.
    const Case cases[] = {{"beside the cat", 2.5f, 0.0f, false}, {"on the cat", 1.1f, 0.1f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(c.x, c.y);
        picker->OnMouseDown();
        EXPECT_EQ(picker->CurrentCat(), c.picks ? cat : nullptr);
        // A held cat has no state, so it neither walks nor rests, and it is drawn at order 2 in
        // front of the others, which are at 0.
        EXPECT_EQ(cat->CurrentState() == nullptr, c.picks);
        EXPECT_EQ(cat->SortingOrder(), c.picks ? 2 : 0);
    }
}

TEST_F(PickerHandleTest, DraggingFollowsTheFloorAndMovesHighlightAndArrowBetweenPieces) {
    auto* cat = Cat("Nabi", CatFlag::Nabi, {-3, 0, 0});
    auto* box = Piece("Box", {1, 0, 2}, CatFlag::Nabi, CatFlag::None);
    auto* wheel = Piece("Wheel", {3, 0, 2}, CatFlag::None, CatFlag::None);
    world.StepFrames(1);
    PointAt(-3, 0);
    picker->OnMouseDown();
    ASSERT_EQ(picker->CurrentCat(), cat);

    // The steps build on each other: each one starts from the piece the step before left under the
    // cursor. They cover entering, going straight from one piece to the next, leaving, and coming
    // back.
    struct Step {
        const char* what;
        float x, y;
        FurnitureBrain* under;
    };
    const Step steps[] = {
        {"over bare floor", -1, 0.5f, nullptr}, {"over the box", 1.2f, 0.2f, box},
        {"over the wheel", 3.1f, -0.2f, wheel}, {"back to bare floor", 0, -2, nullptr},
        {"over the box again", 0.8f, 0, box},
    };
    std::vector<bool> boxCalls, wheelCalls;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        PointAt(s.x, s.y);
        // The picker follows the cursor during a frame, so moving the cursor alone changes nothing
        // until the world is stepped.
        world.StepFrames(1);
        const Engine::Vector3 at = cat->GetTransform()->Position();
        EXPECT_NEAR(at.x, s.x, 1e-3f);
        EXPECT_NEAR(at.y, s.y, 1e-3f);
        EXPECT_EQ(picker->CurrentFurniture(), s.under);
        EXPECT_EQ(arrow->ActiveSelf(), s.under != nullptr);
        if (s.under)
            EXPECT_LT(Engine::Vector3::Distance(arrow->GetTransform()->Position(),
                                                s.under->ArrowPivot()->Position()),
                      1e-4f);
    }
    // Highlight is called on a change only. The box goes on, then off when the cursor reaches the
    // wheel, then on again at the last step; the wheel goes on and off once. A call repeated each
    // frame would make the lists longer.
    const std::vector<bool> expectedBox{true, false, true}, expectedWheel{true, false};
    EXPECT_EQ(box->GetGameObject()->GetComponent<FakeHighlighter>()->calls, expectedBox);
    EXPECT_EQ(wheel->GetGameObject()->GetComponent<FakeHighlighter>()->calls, expectedWheel);

    picker->OnMouseUp();
    EXPECT_EQ(picker->CurrentCat(), nullptr);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(box->CurrentCat(), cat);
    // Dropping the cat into the box must also clear the highlight, which adds a final false to the
    // calls checked above.
    EXPECT_EQ(box->GetGameObject()->GetComponent<FakeHighlighter>()->calls.back(), false);
}

TEST_F(PickerHandleTest, DropOnNothingRestartsTheCatWhereItWasLastOnTheFloor) {
    auto* cat = Cat("Sandy", CatFlag::Sandy, {0, 0, 0});
    world.StepFrames(1);
    PointAt(0, 0);
    picker->OnMouseDown();
    PointAt(2, 1);
    world.StepFrames(1);
    PointAt(30, 30); // off the floor's collider: the cat stays where it was
    world.StepFrames(1);
    EXPECT_NEAR(cat->GetTransform()->Position().x, 2.0f, 1e-3f);
    picker->OnMouseUp();
    // Releasing over no piece gives the cat its base state again, so it carries on from the place
    // where it was let go.
    EXPECT_EQ(cat->CurrentState(), &assets.idle);
    // Let go at the landing height; the agent then stands it on the floor itself.
    EXPECT_GE(cat->GetTransform()->LocalPosition().y, -1e-4f);
    EXPECT_LE(cat->GetTransform()->LocalPosition().y, CatBrain::DropHeight + 1e-4f);
    EXPECT_NEAR(cat->GetTransform()->Position().x, 2.0f, 1e-3f);
    // Releasing again with nothing held does nothing.
    picker->OnMouseUp();
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(PickerHandleTest, GrabbingACatThatUsesAPieceFreesThePiece) {
    auto* cat = Cat("Nabi", CatFlag::Nabi, {-2, 0, 0});
    auto* box = Piece("Box", {1, 0, 2}, CatFlag::Nabi, CatFlag::None);
    // The cat enters without the picker, so the only thing the picker does in this test is take it
    // out again.
    box->OnCatEnter(cat);
    world.StepFrames(3);
    const Engine::Vector3 at = cat->GetTransform()->Position();
    // Aims at the cat's position as read after the frames, since entering a piece may have moved
    // it away from where it was made.
    PointAt(at.x, at.y);
    picker->OnMouseDown();
    ASSERT_EQ(picker->CurrentCat(), cat);
    EXPECT_EQ(box->CurrentCat(), nullptr);
    // The piece has to lose its occupant and stop its animation exactly once; a second cancel
    // would mean that the release ran twice.
    EXPECT_EQ(box->GetGameObject()->GetComponent<FakeAnimator>()->cancels, 1);
}

TEST_F(PickerHandleTest, OverTheInterfaceNothingIsPickedFollowedOrHighlighted) {
    // A panel over the left part of a 1280 x 720 screen (x 100 to 500 px: world x -7.5 to -1.9).
    Engine::Screen::Reset();
    // With this size 72 pixels make one world unit and x = 0 is at pixel 640. The cursor at x = -3
    // is then at pixel 424, under the panel, while x = 3 is at 856 and x = 1 at 712, both clear of
    // it.
    Engine::Screen::SetSize({1280, 720});
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    canvasObject->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto* panel =
        Engine::GameObject::Create("Panel", canvasObject)->AddComponent<Engine::UI::RectTransform>();
    // Both anchors sit in the lower left corner, so the position counts in pixels from there. A
    // width of 400 around 300 covers 100 to 500, and a height of 720 around 360 covers the full
    // screen.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0, 0});
    panel->SetSizeDelta({400, 720});
    panel->SetAnchoredPosition({300, 360});
    panel->GetGameObject()->AddComponent<Engine::UI::Image>();
    Engine::UI::Canvas::UpdateAll();

    auto* under = Cat("Daisy", CatFlag::Daisy, {-3, 0, 0});
    auto* free = Cat("Nabi", CatFlag::Nabi, {3, 0, 0});
    auto* box = Piece("Box", {-3, 2, 2}, CatFlag::Nabi, CatFlag::None);
    world.StepFrames(1);
    PointAt(-3, 0);
    picker->OnMouseDown();
    EXPECT_EQ(picker->CurrentCat(), nullptr);
    // The cat behind the panel keeps its state, which shows that it was not grabbed even for a
    // moment.
    EXPECT_NE(under->CurrentState(), nullptr);

    PointAt(3, 0);
    picker->OnMouseDown();
    ASSERT_EQ(picker->CurrentCat(), free);
    // First a free spot, so the cat has a known last place. When the cursor then goes behind the
    // panel, the cat must still be at x = 1 and not at -3.
    PointAt(1, 1);
    world.StepFrames(1);
    PointAt(-3, 2); // over the box, but behind the panel
    world.StepFrames(1);
    EXPECT_NEAR(free->GetTransform()->Position().x, 1.0f, 1e-3f);
    EXPECT_EQ(picker->CurrentFurniture(), nullptr);
    EXPECT_TRUE(box->GetGameObject()->GetComponent<FakeHighlighter>()->calls.empty());
    picker->OnMouseUp();
    // The release happens with the cursor over a piece that likes this cat, yet the panel is in
    // between, so the cat must not be put inside.
    EXPECT_EQ(box->CurrentCat(), nullptr);
    // The screen size is shared by the whole test program, so it is put back for the tests that
    // follow.
    Engine::Screen::Reset();
}

} // namespace

namespace {

// The house's own set-up: a camera looking down at 30 degrees onto a level floor that only a ground plane
// covers, with cats and pieces standing upright on it.
TEST(PickerOnALevelFloor, TheHeldCatFollowsTheGroundPointAndAnUprightColliderInFrontWins) {
    Engine::Testing::HeadlessWorld world;
    Engine::Random::InitState(4);
    Assets assets;
    MakeFloor();
    auto* ground = Engine::GameObject::Create("Ground");
    ground->SetLayer(FloorLayer);
    ground->AddComponent<Engine::Physics::GroundPlane>()->size = {10, 6};
    auto* wallPost = Engine::GameObject::Create("Post"); // upright, on the floor's layer, at z = 0
    wallPost->SetLayer(FloorLayer);
    wallPost->GetTransform()->SetPosition({-3, 0, 0});
    // The post is 1 wide and 4 high around {-3, 0, 0}, so it covers x from -3.5 to -2.5 and rises
    // 2 units above the floor.
    wallPost->AddComponent<Engine::Physics::BoxCollider2D>()->SetSize({1, 4});

    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetEulerAngles({30, 0, 0});
    const Engine::Vector3 forward = cameraObject->GetTransform()->Forward();
    // Steps back 20 units along the view, to about {0, 10, -17.3}, so the middle of the picture
    // falls on the origin.
    cameraObject->GetTransform()->SetPosition(Engine::Vector3{0, 0, 0} - forward * 20.0f);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    auto* cursor = Engine::GameObject::Create("Cursor")->AddComponent<FakeCursor>();
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {2, 0, 1});
    auto* body = Child(cat->GetGameObject(), "Body", {0, 0.3f, 0});
    body->SetLayer(CatLayer);
    body->AddComponent<Engine::Physics::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    auto* go = Engine::GameObject::Create("Picker");
    go->SetActive(false);
    auto* picker = go->AddComponent<PickerHandle>();
    picker->cam = camera;
    picker->catMask = Engine::Physics::LayerMask::Of({CatLayer});
    picker->floorMask = Engine::Physics::LayerMask::Of({FloorLayer});
    picker->furnitureMask = Engine::Physics::LayerMask::Of({FurnitureLayer});
    picker->virtualCursor = cursor;
    go->SetActive(true);
    world.StepFrames(1);
    // The cursor sits on a plane a few units in front of the camera, on the line of sight to `target`.
    auto aimAt = [&](Engine::Vector3 target) { cursor->at = target - forward * 5.0f; };

    // Goes through the cat's transform, so the aim meets the middle of the collider, 0.3 above its
    // feet, wherever the cat stands by now.
    aimAt(cat->GetTransform()->TransformPoint({0, 0.3f, 0}));
    picker->OnMouseDown();
    ASSERT_EQ(picker->CurrentCat(), cat);
    struct Step {
        const char* what;
        Engine::Vector3 aim;
        Engine::Vector3 expected;
    };
    // At this angle a ray drops half a unit for each unit it travels. Without the post, the ray
    // through {-3, 1, 0} would meet the ground 2 units later, at about {-3, 0, 1.73}, which is
    // still floor. Expecting {-3, 1, 0} therefore proves that the nearer hit wins. The last step
    // needs the one before it, as it expects the cat to keep that place.
    const Step steps[] = {
        {"onto open floor", {1, 0, -2}, {1, 0, -2}},
        {"farther back", {-1, 0, 2.5f}, {-1, 0, 2.5f}},
        {"the post stands in front of the floor", {-3, 1, 0}, {-3, 1, 0}},
        {"off the floor: stays where it was", {30, 0, 30}, {-3, 1, 0}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        aimAt(s.aim);
        world.StepFrames(1);
        EXPECT_LT(Engine::Vector3::Distance(cat->GetTransform()->Position(), s.expected), 1e-3f);
    }
    picker->OnMouseUp();
    EXPECT_EQ(picker->CurrentCat(), nullptr);
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
