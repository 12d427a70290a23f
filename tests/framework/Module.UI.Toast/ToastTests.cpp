/*
 * Opens a toast in a headless world and reads back the panel's active flag, its x position and the
 * label's text. The fixture wires the object tree, activates it and steps one frame, so a test
 * starts with the toast ready but hidden. The tests then open it and step a counted number of
 * frames to reach a chosen moment of the slide in, the wait or the slide out.
 */
#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.UI.Toast/ToastSingleton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Brasko::Module::UI::Toast::ToastSingleton;

namespace {

Engine::UI::RectTransform* MakeRect(const char* name, Engine::GameObject* parent, float x) {
    auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition({x, 0});
    return rect;
}

// A 2 s timer and 0.3 s slides from x = -600 (hidden) to x = 0 (shown); frames of 1/64 s.
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.duration = 0.3f;
        config.easeA = config.easeB = Tween::Ease::Linear;
        auto* root = Engine::GameObject::Create("Toast");
        root->AddComponent<Engine::UI::RectTransform>();
        // Stays inactive until the fields below are set, so activation finds the target, both
        // places, the timer and the config filled in.
        root->SetActive(false);
        toast = root->AddComponent<ToastSingleton>();
        panel = MakeRect("Panel", root, 0);
        label = panel->GetGameObject()->AddComponent<Engine::UI::Label>();
        toast->target = panel;
        toast->msgLabel = label;
        toast->showPos = MakeRect("Show", root, 0);
        toast->hidePos = MakeRect("Hide", root, -600);
        toast->timer.TargetTime = 2.0f;
        toast->config = &config;
        root->SetActive(true);
        world.StepFrames(1);
    }
    bool Shown() const { return panel->GetGameObject()->ActiveSelf(); }
    float X() const { return panel->AnchoredPosition().x; }

    // Members are destroyed in reverse order, so the config, whose address the toast holds,
    // outlives the world.
    Brasko::Data::EasePairTweenConfig config;
    Engine::Testing::HeadlessWorld world;
    ToastSingleton* toast = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::Label* label = nullptr;
};

TEST_F(ToastTest, StartsHiddenAndOpenWithoutASingletonDoesNothing) {
    EXPECT_FALSE(Shown());
    Engine::DestroyImmediate(toast);
    ToastSingleton::Open("nobody listens");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(ToastTest, SlidesInStaysUntilTheTimerAndSlidesOutFromTheOpening) {
    ToastSingleton::Open("Saved");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->Text(), "Saved");
    EXPECT_FLOAT_EQ(X(), -600.0f);
    world.StepFrames(10);
    EXPECT_GT(X(), -600.0f);
    EXPECT_LT(X(), 0.0f) << "sliding in";
    world.StepFrames(12); // 0.34 s
    EXPECT_FLOAT_EQ(X(), 0.0f);
    world.StepFrames(104); // 1.97 s
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), 0.0f) << "fully shown until 2 s";
    // The 2 s count from the opening, not from the end of the slide in. The way out thus runs from
    // 2.0 to 2.3 s: frame 138 falls half way and frame 150 after its end.
    world.StepFrames(12); // 2.16 s
    EXPECT_TRUE(Shown());
    EXPECT_LT(X(), 0.0f) << "sliding out";
    world.StepFrames(12); // 2.34 s
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(X(), -600.0f);
}

TEST_F(ToastTest, ANewOpenStartsOverFromTheHiddenPlaceWithTheNewText) {
    toast->TestOpen();
    EXPECT_EQ(label->Text(), "토스트 메세지입니다!");
    // 1.56 s: the first toast is fully shown with 28 frames left on its timer. If Open did not
    // restart the timer, the toast would be hidden well within the next 100 frames.
    world.StepFrames(100);
    ToastSingleton::Open("Again");
    EXPECT_EQ(label->Text(), "Again");
    EXPECT_FLOAT_EQ(X(), -600.0f);
    world.StepFrames(100); // 100 frames after the first opening's timer would have fired
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

} // namespace
