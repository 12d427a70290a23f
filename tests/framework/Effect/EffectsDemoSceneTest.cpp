/*
 * Runs a scene from the project's real content directory for three seconds and checks the end
 * state of its effects, so it covers the authored data as well as the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "framework/Runtime/Effect/SimpleTextEffect.h"
#include "framework/Runtime/Effect/UISlideEffect.h"
#include "framework/Runtime/Tween/SimpleEffectSequence.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace {

// The showcase scene loads from content and its effects run: the timer shows the slide card, the
// sequence fades its card in, the cycler changes its text.
TEST(EffectsDemoScene, LoadsAndPlaysItsEffects) {
    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
    Engine::Testing::HeadlessWorld world(options);
    ASSERT_TRUE(world.LoadSceneNow("EffectsDemo"));
    // The argument includes inactive objects, without which the slide, still switched off here,
    // would not be found.
    auto slides = Engine::FindObjectsOfType<Brasko::Effect::UISlideEffect>(true);
    ASSERT_EQ(slides.size(), 1u);
    Engine::GameObject* slide = slides[0]->GetGameObject();
    EXPECT_FALSE(slide->ActiveSelf()); // hidden until its timer fires

    auto cyclers = Engine::FindObjectsOfType<Brasko::Effect::SimpleTextEffect>();
    ASSERT_EQ(cyclers.size(), 1u);
    auto* label = cyclers[0]->GetComponent<Engine::UI::Label>();
    std::set<std::string> shown;
    // Three seconds at 64 frames per second. The label is sampled after every frame so that no
    // text is missed, and the set reduces the samples to the distinct texts.
    for (int i = 0; i < 3 * 64; ++i) {
        world.StepFrames(1);
        shown.insert(label->Text());
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    EXPECT_EQ(shown.size(), 4u);

    EXPECT_TRUE(slide->ActiveSelf());
    auto* shownMarker = slides[0]->showPos.Get();
    // The marker reference comes from scene data, so it is checked before being followed.
    ASSERT_TRUE(shownMarker);
    EXPECT_EQ(slide->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition(),
              shownMarker->AnchoredPosition());
    auto sequences = Engine::FindObjectsOfType<Brasko::Tween::Effect::Helper::SimpleEffectSequence>();
    ASSERT_EQ(sequences.size(), 1u);
    EXPECT_EQ(sequences[0]->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
}

} // namespace
