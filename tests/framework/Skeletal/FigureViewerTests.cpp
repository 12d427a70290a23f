/*
 * Runs the figure viewer in its real scene, loaded from the content directory, and checks which
 * figures it shows and what they play. Each test loads the scene, hands the viewer a choice, and
 * steps at least one frame before looking, because the choice is given before the viewer's first
 * frame. The results are read from the skeleton components in the scene and their animation
 * states, or from the world's error list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/Runtime/Skeletal/FigureViewer.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "support/HeadlessWorld.h"

using Brasko::Skeletal::FigureViewer;
using Skeletal::SkeletonComponent;

namespace {

// The content root is taken from the source directory set at build time, so the tests do not
// depend on the working directory.
Engine::Testing::HeadlessWorld::Options ContentOptions() {
    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
    return options;
}

class FigureViewerScene : public ::testing::Test {
protected:
    FigureViewer& Load(FigureViewer::Choice choice) {
        EXPECT_TRUE(world.LoadSceneNow("FigureViewer"));
        auto* viewer = Engine::FindObjectOfType<FigureViewer>();
        EXPECT_TRUE(viewer);
        viewer->Configure(std::move(choice));
        return *viewer;
    }
    // Returns null when no figure has the name, so callers assert the result before using it.
    SkeletonComponent* Figure(std::string_view name) {
        for (auto* figure : Engine::FindObjectsOfType<SkeletonComponent>(true))
            if (figure->GetGameObject()->Name() == name)
                return figure;
        return nullptr;
    }
    Engine::Testing::HeadlessWorld world{ContentOptions()};
};

TEST_F(FigureViewerScene, WithoutAChoiceEveryFigureCyclesThroughItsAnimations) {
    auto& viewer = Load({});
    world.StepFrames(1);
    auto figures = Engine::FindObjectsOfType<SkeletonComponent>();
    // As many figures are found as the viewer lists, so without a choice none is left out.
    ASSERT_EQ(figures.size(), viewer.figures.size());
    std::vector<std::string> first;
    for (auto* figure : figures) {
        first.push_back(FigureViewer::Playing(*figure));
        EXPECT_EQ(first.back(), figure->GetSkeletonData()->animations.front().Name());
    }
    world.StepSeconds(viewer.cycleSeconds);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(figures[i]->GetGameObject()->Name());
        const auto& animations = figures[i]->GetSkeletonData()->animations;
        // A figure with a single animation has nothing to move on to and must still play its first
        // one.
        EXPECT_EQ(FigureViewer::Playing(*figures[i]),
                  animations.size() > 1 ? animations[1].Name() : first[i]);
    }
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FigureViewerScene, AChosenFigureIsShownAloneAndCrossFadesIntoTheNextAnimation) {
    auto& viewer = Load({"Player", {"idle"}, "combat", "success_pose", 0.5f, 0.4f});
    world.StepFrames(1);
    auto* player = Figure("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(Engine::FindObjectsOfType<SkeletonComponent>().size(), 1u);
    EXPECT_EQ(player->GetTransform()->Position(), viewer.GetTransform()->Position());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), viewer.focusSize);
    EXPECT_EQ(FigureViewer::Playing(*player), "idle");
    // The moment has to fall inside the cross-fade, as MixingFrom is only there while the mix
    // runs. With the change after 0.5 s and a mix of 0.4 s, that is between 0.5 and 0.9 s.
    world.StepSeconds(0.75);
    auto entry = player->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimation().Name(), "success_pose");
    EXPECT_FLOAT_EQ(entry->MixDuration(), 0.4f);
    ASSERT_TRUE(entry->MixingFrom());
    EXPECT_EQ(entry->MixingFrom()->GetAnimation().Name(), "idle");
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FigureViewerScene, OneAnimationPerTrackLayersOverlays) {
    Load({"Explosive", {"activated", "electric", "", "dir_right"}});
    world.StepFrames(1);
    auto* block = Figure("Explosive");
    ASSERT_TRUE(block);
    auto* state = block->GetAnimationState();
    EXPECT_EQ(state->GetCurrent(0)->GetAnimation().Name(), "activated");
    EXPECT_EQ(state->GetCurrent(1)->GetAnimation().Name(), "electric");
    // A name's position in the list is its track number. Track 2 gets no entry, and the name after
    // it still lands on track 3 instead of moving up.
    EXPECT_FALSE(state->GetCurrent(2));
    EXPECT_EQ(state->GetCurrent(3)->GetAnimation().Name(), "dir_right");
}

TEST_F(FigureViewerScene, AnUnknownFigureIsReportedByName) {
    Load({"Dragon"});
    world.StepFrames(1);
    // Exactly one error: an unknown name must not be reported again for each figure in the scene.
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("\"Dragon\""), std::string::npos);
}

} // namespace
