/*
 * Covers the handlers that show, hide and preview placed furniture, together with the decorators
 * that tint and pop a piece. A prop handler switches one object on and off, while a frame handler
 * keeps one piece of a set on view by swapping sprites on several renderers. Both take their
 * starting state from the saved house data, or from the built-in flag when nothing is stored, and
 * then answer TogglePreview and ToggleActive for the data they belong to. Tests that need stored
 * states must start the saves first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../HouseTestKit.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Pop/Pop_Default.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Preview/Preview_MeshRenderer.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Preview/Preview_SpriteRenderer.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Frame.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Prop.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace HouseTest;
using Craft::Enum::FurnitureState;
using Craft::Scriptable::SO_FurnitureData;
using Furniture::Handler::FurnitureHandler_Frame;
using Furniture::Handler::FurnitureHandler_Prop;

namespace {

const Engine::Color Tint{0.5f, 0.8f, 1.0f, 0.6f};

class FurnitureHandlerTest : public ::testing::Test {
protected:
    // The fixture owns the data through unique pointers, so the raw pointers handed out stay valid
    // when the vector grows. The hash picks one of four sprites and must not be negative. Hashes
    // with the same remainder share a sprite: 1 and 5 both take sprites[1], so tests that compare
    // sprites need differing remainders.
    SO_FurnitureData* Data(const std::string& key, int hash, bool builtIn) {
        auto d = std::make_unique<SO_FurnitureData>();
        d->SetNameKey(key);
        d->SetHash(hash);
        d->SetIsBuiltIn(builtIn);
        d->SetPreviewSprite(&sprites[static_cast<std::size_t>(hash % 4)]);
        data_.push_back(std::move(d));
        return data_.back().get();
    }
    // A prop with a sprite preview decorator, a placeholder and (optionally) a brain beside it.
    FurnitureHandler_Prop* Prop(const SO_FurnitureData* data, bool withBrain) {
        auto* go = Engine::GameObject::Create("Prop");
        auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
        auto* preview = go->AddComponent<Furniture::Decorator::Preview::Preview_SpriteRenderer>();
        preview->render = sprite;
        preview->previewColor = Tint;
        auto* pop = Child(go, "Graphic");
        pop->AddComponent<FakePop>();
        auto* placeholder = Child(go, "Placeholder");
        placeholder->SetActive(false);
        // The handler's brain field is left unset even when a brain is added, so the handler has
        // to find it on its own object.
        auto* handler = go->AddComponent<FurnitureHandler_Prop>();
        handler->data = data;
        handler->previewPlaceholder = placeholder;
        if (withBrain)
            go->AddComponent<FurnitureBrain>()->negativeState = &assets.afterRefused;
        return handler;
    }
    static Engine::Color ColorOf(FurnitureHandler_Prop* p) {
        return p->GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetColor();
    }

    // The order matters for teardown: members are destroyed from the last to the first, so the
    // furniture data and sprites go before the world does.
    HolderTesting::HolderTestWorld w;
    Assets assets;
    Engine::Sprite sprites[4];
    std::vector<std::unique_ptr<SO_FurnitureData>> data_;
};

TEST_F(FurnitureHandlerTest, PropShowsItsSavedStateOnEntry) {
    struct Case {
        const char* what;
        bool holder;
        std::optional<FurnitureState> stored;
        bool builtIn;
        bool placed;
    };
    // The two cases without a holder have to stay first, because the saves are started at the
    // first case that needs them and stay on for the rest of the table.
    const Case cases[] = {
        {"no holder, built in", false, std::nullopt, true, true},
        {"no holder, earned only", false, std::nullopt, false, false},
        {"placed", true, FurnitureState::Placed, false, true},
        {"built in but unplaced by the player", true, FurnitureState::NotPlaced, true, false},
        {"built in, never touched", true, std::nullopt, true, true},
        {"earned, not crafted", true, FurnitureState::NotCrafted, false, false},
    };
    bool savesStarted = false;
    int hash = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.holder && !savesStarted) {
            w.StartSaves();
            ASSERT_TRUE(w.startedOk);
            savesStarted = true;
        }
        // Each case gets its own key and hash, so a state stored for one case cannot leak into the
        // next.
        auto* data = Data("piece" + std::to_string(hash), hash, c.builtIn);
        ++hash;
        // The not-crafted state is reached by earning the piece, the other states by setting them
        // directly. With nothing stored the house data is not touched, and the built-in flag
        // decides.
        if (c.stored == FurnitureState::NotCrafted)
            w.house->EarnFurniture(data->NameKey());
        else if (c.stored)
            w.house->ToggleFurnitureState(data->NameKey(), *c.stored);
        auto* prop = Prop(data, true);
        EXPECT_EQ(prop->Initialize(), c.placed);
        EXPECT_EQ(prop->GetGameObject()->ActiveSelf(), c.placed);
        EXPECT_FALSE(prop->IsPreviewEnabled());
    }
    // A prop without data hides itself and matches no piece, rather than failing on the missing
    // pointer.
    auto* noData = Prop(nullptr, false);
    EXPECT_FALSE(noData->Initialize());
    EXPECT_FALSE(noData->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(noData->IsSameData(Data("x", 99, true)));
}

// Walks one prop through previews and placement as a single sequence, so each row starts from the
// state the row before left behind. Visibility follows from being placed or previewed, the tint
// from being previewed but not placed. For example, placing the piece during a preview removes the
// tint, and unplacing it brings the tint back.
TEST_F(FurnitureHandlerTest, PropPreviewAndPlacementLooks) {
    auto* data = Data("box", 1, false);
    auto* other = Data("other", 2, false);
    auto* prop = Prop(data, true);
    // No saves are started and the piece is not built in, so it begins unplaced and hidden.
    prop->Initialize();
    auto* placeholder = prop->previewPlaceholder.Get();
    // The prop is hidden at this point, so the search has to include inactive objects.
    auto* pop = prop->GetGameObject()->GetComponentInChildren<FakePop>(true);
    struct Step {
        const char* what;
        bool preview; // else place
        const SO_FurnitureData* target;
        bool enable;
        bool active, placeholderShown, tinted;
        int pops;
    };
    const Step steps[] = {
        {"another piece's preview is ignored", true, other, true, false, false, false, 0},
        {"previewing an unplaced piece tints it at once", true, data, true, true, true, true, 0},
        {"placing it while previewed: normal colour, a pop", false, data, true, true, true, false, 1},
        {"the preview ends: still placed", true, data, false, true, false, false, 1},
        {"previewing the placed piece keeps it normal", true, data, true, true, true, false, 1},
        {"unplacing while previewed: tinted again", false, data, false, true, true, true, 1},
        {"the preview ends: hidden", true, data, false, false, false, false, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.preview)
            prop->TogglePreview(s.target, s.enable);
        else
            prop->ToggleActive(s.target, s.enable);
        w.world.StepSeconds(1.5); // tweens (default 1 s) settle
        EXPECT_EQ(prop->GetGameObject()->ActiveSelf(), s.active);
        EXPECT_EQ(placeholder->ActiveSelf(), s.placeholderShown);
        // The colour is compared only while the prop is visible, so the tinted value has no effect
        // in rows where the prop is hidden.
        if (s.active)
            EXPECT_EQ(ColorOf(prop) == Tint, s.tinted);
        // The count runs on through the table: placing adds one pop, while unplacing and
        // previewing add none.
        EXPECT_EQ(pop->pops, s.pops);
    }
}

TEST_F(FurnitureHandlerTest, UnplacingAPropPutsOutItsCatAndAPropWithoutABrainIsFine) {
    MakeFloor();
    auto* data = Data("wheel", 3, true);
    auto* prop = Prop(data, true);
    prop->Initialize();
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {0, 0, 0});
    auto* brain = prop->GetGameObject()->GetComponent<FurnitureBrain>();
    // The liking is set after Initialize but before the cat enters, which makes sure that the cat
    // is accepted.
    brain->positiveCats = CatFlag::Nabi;
    brain->OnCatEnter(cat);
    ASSERT_EQ(brain->CurrentCat(), cat);
    prop->ToggleActive(data, false);
    // The cat must be out as soon as the prop is unplaced, with no frame in between.
    EXPECT_EQ(brain->CurrentCat(), nullptr);
    EXPECT_EQ(prop->brain.Get(), brain); // found and remembered
    EXPECT_FALSE(prop->GetGameObject()->ActiveSelf());
    // The prop is already inactive here, so the cat's exit has to finish without the furniture
    // object being active.
    w.world.StepSeconds(0.6);
    EXPECT_EQ(cat->CurrentState(), &assets.afterRefused);

    auto* lone = Data("plant", 4, true);
    auto* plain = Prop(lone, false);
    plain->Initialize();
    plain->ToggleActive(lone, false);
    EXPECT_FALSE(plain->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(w.world.Errors().empty());
}

TEST_F(FurnitureHandlerTest, FrameSetShowsOnePieceAndPreviewsOthers) {
    w.StartSaves();
    auto* blue = Data("wallBlue", 1, true);
    auto* green = Data("wallGreen", 2, true);
    auto* red = Data("wallRed", 3, false);
    auto* stripes = Data("wallStripes", 5, false);
    auto* go = Engine::GameObject::Create("Walls");
    auto* left = go->AddComponent<Engine::SpriteRenderer>();
    auto* right = Child(go, "Right")->AddComponent<Engine::SpriteRenderer>();
    Engine::Sprite scene;
    left->SetSprite(&scene);
    right->SetSprite(&scene);
    auto* pop = Child(go, "Graphic")->AddComponent<FakePop>();
    auto* frame = go->AddComponent<FurnitureHandler_Frame>();
    frame->dataList = {blue, green, red, stripes};
    frame->renderList = {left, right};
    // Each call also checks that both renderers show the same sprite, so no step can update just
    // one of them unnoticed.
    auto shown = [&] {
        EXPECT_EQ(left->GetSprite(), right->GetSprite());
        return left->GetSprite();
    };

    // Nothing placed: the last built-in piece is current and the scene's sprites stay.
    EXPECT_TRUE(frame->Initialize());
    // Blue and green are both built in; green comes later in the list and wins. Its sprite is not
    // applied, which keeps whatever the scene was set up with.
    EXPECT_EQ(frame->currData, green);
    EXPECT_EQ(shown(), &scene);

    // Two placed (not producible by the craft menu): the first in list order.
    w.house->ToggleFurnitureState(red->NameKey(), FurnitureState::Placed);
    w.house->ToggleFurnitureState(stripes->NameKey(), FurnitureState::Placed);
    EXPECT_TRUE(frame->Initialize());
    // Red stands before stripes in the list, so the first stored placement wins, whereas among
    // built-in pieces it is the last. A stored placement also beats the built-in flag.
    EXPECT_EQ(frame->currData, red);
    EXPECT_EQ(shown(), red->PreviewSprite());

    // A preview changes only the sprites and leaves the current piece alone, which is how ending
    // it can bring red back.
    frame->TogglePreview(blue, true);
    EXPECT_EQ(shown(), blue->PreviewSprite());
    frame->TogglePreview(blue, false);
    EXPECT_EQ(shown(), red->PreviewSprite());
    frame->ToggleActive(red, false); // one piece is always shown
    EXPECT_EQ(frame->currData, red);
    // Placing another piece is the only way to replace the current one, since switching the
    // current one off is ignored.
    frame->ToggleActive(blue, true);
    EXPECT_EQ(frame->currData, blue);
    EXPECT_EQ(shown(), blue->PreviewSprite());
    // The count covers the whole test, so neither the two Initialize calls nor the previews nor
    // the ignored switch-off popped.
    EXPECT_EQ(pop->pops, 1);
    SO_FurnitureData stranger;
    stranger.SetHash(1); // same hash as blue, but not in the set
    // Membership goes by the data object itself; a match on the hash alone would let this one
    // through as blue.
    frame->TogglePreview(&stranger, true);
    EXPECT_EQ(frame->previewData, nullptr);
    EXPECT_FALSE(frame->IsSameData(&stranger));
}

TEST_F(FurnitureHandlerTest, ASharedMaterialLosesThePreviewTintWhenAnUnplacedPreviewEnds) {
    Engine::Material shared;
    shared.SetColor(Engine::Color::White());
    auto* data = Data("sofa", 1, false);
    auto* go = Engine::GameObject::Create("Sofa");
    auto* mesh = go->AddComponent<Engine::MeshRenderer>();
    mesh->SetSharedMaterial(&shared);
    auto* preview = go->AddComponent<Furniture::Decorator::Preview::Preview_MeshRenderer>();
    preview->renders = {mesh};
    preview->previewColor = Tint;
    auto* prop = go->AddComponent<FurnitureHandler_Prop>();
    prop->data = data;
    // Another piece drawn with the same material.
    auto* neighbour = Engine::GameObject::Create("Armchair")->AddComponent<Engine::MeshRenderer>();
    neighbour->SetSharedMaterial(&shared);

    prop->Initialize();
    prop->TogglePreview(data, true);
    // The tint is written to the shared material, so during the preview the neighbour is tinted
    // along with the sofa.
    EXPECT_EQ(shared.GetColor(), Tint);
    // Ending the preview also hides the unplaced sofa. The world is not stepped before the checks,
    // so the colour has to be reset directly and cannot be left to a tween that needs later
    // frames.
    prop->TogglePreview(data, false);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(neighbour->SharedMaterial()->GetColor(), Engine::Color::White());
}

TEST_F(FurnitureHandlerTest, APopStartedDuringAnotherStartsFromTheSmallScale) {
    Brasko::Data::DefaultTweenConfig config;
    config.duration = 0.5f;
    auto* go = Engine::GameObject::Create("Lamp");
    auto* pop = go->AddComponent<Furniture::Decorator::Pop::Pop_Default>();
    pop->graphic = go->GetTransform();
    pop->tweenConfig = &config;
    pop->Pop();
    w.world.StepSeconds(0.25);
    // Halfway through the 0.5 s tween the scale has already risen well above its start of 0.95.
    EXPECT_GT(go->GetTransform()->LocalScale().x, 0.96f);
    pop->Pop();
    w.world.StepFrames(1);
    // A second pop that carried on from the current scale would still read above 0.96 here; a
    // value near 0.95 shows that it was set back to the small scale first.
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 0.95f, 0.002f);
    w.world.StepSeconds(0.6);
    // The comparison is exact, so the interrupted pop must leave no remainder in the final scale.
    EXPECT_EQ(go->GetTransform()->LocalScale(), Engine::Vector3::One());
}

} // namespace
