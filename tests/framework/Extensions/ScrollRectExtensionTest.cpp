/*
 * Checks scrolling a view so that a point or item in its content ends up in the middle. The
 * fixture builds a view and content of known sizes, so expected normalized positions can be worked
 * out by hand. The tests cover the plain calculation, the immediate focus and the tweened one,
 * along with missing arguments and a view destroyed during a tween.
 */
#include "framework/Runtime/Extensions/ScrollRectExtension.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Brasko::Extensions::ScrollRectExtension;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

namespace {

// A 200 x 200 viewport over a content 1000 wide and 600 high, pivoted at its lower-left corner.
class ScrollRectExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* viewObject = Engine::GameObject::Create("View");
        auto* viewport = viewObject->AddComponent<RectTransform>();
        viewport->SetSizeDelta({200, 200});
        content = Engine::GameObject::Create("Content", viewObject)->AddComponent<RectTransform>();
        // With both anchors on the same point, the size delta is the content's full size.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 0});
        content->SetPivot({0, 0});
        content->SetSizeDelta({1000, 600});
        view = viewObject->AddComponent<ScrollRect>();
        view->SetContent(content);
    }
    Engine::Testing::HeadlessWorld world;
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
};

// The range is content size minus view size, 800 by 400, and half a view is 100: x = 500 gives
// (500 - 100) / 800 = 0.5. Results are limited to 0 and 1, so x = 50 gives 0. At scale 2 the same
// point lies at 1000 of 2000, and (1000 - 100) / 1800 is 0.5 again. At scale 0.1 the content is
// smaller than the view and the current position is kept.
TEST_F(ScrollRectExtensionTest, APointIsCentredWithinTheScrollRange) {
    struct Case {
        Vector2 point;
        float scale;
        bool horizontal, vertical;
        Vector2 expected; // from a current position of (0.25, 0.25); -1: the view's current value
    };
    for (Case c :
         {Case{{500, 300}, 1, true, true, {0.5f, 0.5f}}, Case{{50, 0}, 1, true, true, {0, 0}},
          Case{{990, 600}, 1, true, true, {1, 1}}, Case{{500, 300}, 2, true, true, {0.5f, 0.5f}},
          Case{{500, 300}, 1, false, true, {0.25f, 0.5f}}, Case{{500, 300}, 1, true, false, {0.5f, 0.25f}},
          Case{{100, 100}, 0.1f, true, true, {-1, -1}}}) {
        content->SetLocalScale({c.scale, c.scale, 1});
        // Clears the flags of the previous case, so the start position is set with both axes on.
        // The case's own flags follow after that.
        view->SetHorizontal(true);
        view->SetVertical(true);
        view->SetNormalizedPosition({0.25f, 0.25f});
        view->SetHorizontal(c.horizontal);
        view->SetVertical(c.vertical);
        // Read back instead of assumed, because the last case has no scroll range.
        Vector2 current = view->NormalizedPosition();
        Vector2 expected{c.expected.x < 0 ? current.x : c.expected.x,
                         c.expected.y < 0 ? current.y : c.expected.y};
        Vector2 n = ScrollRectExtension::CalculateFocusedScrollPosition(view, c.point);
        EXPECT_NEAR(n.x, expected.x, 1e-4f) << c.point.x << " scale " << c.scale;
        EXPECT_NEAR(n.y, expected.y, 1e-4f) << c.point.y << " scale " << c.scale;
    }
}

TEST_F(ScrollRectExtensionTest, AnItemIsFocusedByItsCentreAndMissingPartsGiveNeutralResults) {
    auto* item = Engine::GameObject::Create("Item", content->GetGameObject())->AddComponent<RectTransform>();
    item->SetAnchorMin({0, 0});
    item->SetAnchorMax({0, 0});
    item->SetSizeDelta({100, 100});
    item->SetAnchoredPosition({500, 300});
    ScrollRectExtension::FocusOnItem(view, item);
    EXPECT_NEAR(view->NormalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.5f, 1e-4f);
    // A missing view or item gives the zero position, and the tween forms below give an inactive
    // tween.
    EXPECT_EQ(ScrollRectExtension::CalculateFocusedScrollPosition(view, nullptr), (Vector2{0, 0}));
    EXPECT_EQ(ScrollRectExtension::CalculateFocusedScrollPosition(nullptr, item), (Vector2{0, 0}));
    EXPECT_FALSE(ScrollRectExtension::DoFocusOnItem(nullptr, item, 1).IsActive());
    EXPECT_FALSE(ScrollRectExtension::DoScrollPosition(nullptr, {1, 1}, 1).IsActive());
}

TEST_F(ScrollRectExtensionTest, TheScrollTweenMovesTheViewAndDiesWithIt) {
    view->SetNormalizedPosition({0, 0});
    // The target is the far corner: (900 - 100) / 800 and (500 - 100) / 400 are both 1.
    auto tween = ScrollRectExtension::DoFocusAtPoint(view, {900, 500}, 0.5f);
    ASSERT_TRUE(tween.IsActive());
    world.StepSeconds(0.25);
    // Loose limits: halfway through, the view must be under way but not there yet, whatever the
    // easing.
    EXPECT_GT(view->NormalizedPosition().x, 0.1f);
    EXPECT_LT(view->NormalizedPosition().x, 1.0f);
    // Together 0.55 s have passed, a little more than the tween's 0.5 s.
    world.StepSeconds(0.3);
    EXPECT_NEAR(view->NormalizedPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 1e-4f);

    auto second = ScrollRectExtension::DoScrollPosition(view, {0, 0}, 1.0f);
    Engine::Destroy(view->GetGameObject());
    // Two frames are far less than the tween's one second, so it has ended because of the
    // destroyed view and not by running out.
    world.StepFrames(2);
    EXPECT_FALSE(second.IsActive()) << "tied to the view's object";
}

} // namespace
