/*
 * Follows hint energy from the moment a heart is gained to the number on the bar and the saved
 * value. Hearts come from a limited pool, fly to the bar's icon and add their energy only on
 * arrival, so the tests step the world between the gain and the check. The rig supplies the saves,
 * the bar and the heart spawner, and AddHearts sets the pool size before any heart is gained.
 */
#include <gtest/gtest.h>

#include "../Craft/CraftRig.h"
#include "platform/ui/Canvas.h"

using namespace CraftTest;

namespace {

TEST(HintEnergy, EachHeartAddsOneEnergyWhenItReachesTheBar) {
    struct Case {
        const char* what;
        int pool, gains, added;
    };
    // Gains beyond the pool move a heart already in flight and bring nothing of their own.
    const Case cases[] = {
        {"one heart", 4, 1, 1},
        {"five in quick succession", 5, 5, 5},
        {"more gains than hearts", 2, 3, 2},
        {"no hearts at all", 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CraftRig rig;
        rig.AddHearts(c.pool);
        rig.w.world.StepFrames(1);
        const int before = rig.w.hint->HintEnergy();
        for (int i = 0; i < c.gains; ++i)
            rig.hearts->OnGainAbsPos({-2.0f + static_cast<float>(i), -3.0f, 0.0f});
        // The gain itself must not change the energy; only the landing does.
        EXPECT_EQ(rig.w.hint->HintEnergy(), before);
        rig.w.world.StepSeconds(3.0f);
        EXPECT_EQ(rig.ActiveHearts(), 0);
        EXPECT_EQ(rig.w.hint->HintEnergy(), before + c.added);
        EXPECT_EQ(rig.bar->currEnergy, before + c.added);
        // Pending writes are flushed before the saves are restarted, so the last check reads the
        // energy back from storage and not from memory.
        rig.w.FlushWrites();
        rig.w.RestartSaves();
        EXPECT_EQ(rig.w.hint->HintEnergy(), before + c.added);
    }
}

TEST(HintEnergy, AHeartFollowsTheBarWhenItMovesAndEndsOnIt) {
    CraftRig rig;
    rig.AddHearts(1);
    rig.w.world.StepFrames(1);
    const int before = rig.w.hint->HintEnergy();
    rig.hearts->OnGainAbsPos({-6.0f, -6.0f, 0.0f});
    auto* heart = rig.hearts->pool->objects[0]->GetGameObject();
    rig.w.world.StepSeconds(1.0f); // risen and flying
    ASSERT_TRUE(heart->ActiveSelf());
    // The icon is moved while the heart is under way, so a target fixed at launch would make the
    // heart land in the old place.
    rig.iconRect->SetPosition({20.0f, 10.0f, 0.0f});
    rig.w.world.StepSeconds(2.0f);
    EXPECT_FALSE(heart->ActiveSelf());
    const auto at = heart->GetTransform()->Position();
    EXPECT_NEAR(at.x, 20.0f, 1e-3f);
    EXPECT_NEAR(at.y, 10.0f, 1e-3f);
    EXPECT_EQ(rig.w.hint->HintEnergy(), before + 1);
}

TEST(HintEnergy, TheBarShowsTheSavedEnergyAndRewritesItsNumberOnlyOnAChange) {
    CraftRig rig;
    rig.w.hint->AddHintEnergy(3);
    const int saved = rig.w.hint->HintEnergy();
    rig.AddHearts(1);
    EXPECT_EQ(rig.bar->uiText->Text(), std::to_string(saved));
    // The marker text survives only if the bar skips writing when the value has not changed.
    rig.bar->uiText->SetText("authored");
    rig.bar->OnHintEnergyChanged(saved);
    EXPECT_EQ(rig.bar->uiText->Text(), "authored");
    rig.w.hint->AddHintEnergy(2);
    EXPECT_EQ(rig.bar->uiText->Text(), std::to_string(saved + 2));
    // A hidden bar does not follow changes, so the text stays at the value it last showed.
    rig.bar->GetGameObject()->SetActive(false);
    rig.w.hint->AddHintEnergy(1);
    EXPECT_EQ(rig.bar->uiText->Text(), std::to_string(saved + 2));
}

TEST(HintEnergy, ACatsHeartStartsFromItsHeadOnTheCanvas) {
    CraftRig rig;
    rig.AddHearts(2);
    auto* camObject = Engine::GameObject::Create("HouseCamera");
    auto* camera = camObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    rig.hearts->cam = camera;
    rig.hearts->canvas = rig.hearts->GetGameObject()->AddComponent<Engine::UI::Canvas>();
    rig.w.world.StepFrames(1);
    const int before = rig.w.hint->HintEnergy();
    // The point is given in world space, so the spawner needs the camera and canvas set above to
    // turn it into a place on the canvas.
    static_cast<Furniture::IHeartSpawner*>(rig.hearts)->OnGainWorldPos({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(rig.ActiveHearts(), 1);
    rig.w.world.StepSeconds(3.0f);
    EXPECT_EQ(rig.w.hint->HintEnergy(), before + 1);
}

} // namespace
