/*
 * Checks where vertical, horizontal and grid layout groups put their children, and how a content
 * size fitter resizes a group around them. Group() builds a fresh group with plain children and
 * stores it in `group`; the test then adds and configures a layout component, and Layout() forces
 * a rebuild and measures the active children through their world corners. Settings must therefore
 * be in place before Layout() is called, and a changed setting needs another call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace UiTesting;

namespace {

// Child rectangles as (left, top) offsets from the group's top-left corner, y down, and their sizes.
struct Placed {
    float left, top, width, height;
    // Compares the floats exactly, which works because the expected values are whole or half
    // numbers that a float holds without rounding.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as Placed.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

class LayoutGroupTest : public UiTest {
protected:
    // A 300 x 200 group centred at (400, 300) with children of the given sizes.
    GameObject* Group(const std::vector<Vector2>& sizes) {
        group = Rect("Group", {400, 300}, {300, 200});
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            auto* child = Rect("Child" + std::to_string(i), {0, 0}, sizes[i], group->GetGameObject());
            child->SetPivot({0.3f, 0.8f}); // placement must not depend on the child's pivot
        }
        return group->GetGameObject();
    }
    // Corner 0 is the bottom left, 1 the top left and 2 the top right. World y grows upwards, so
    // the child's top is subtracted from the group's top to get an offset that grows downwards.
    // Inactive children are left out, so an index in the result need not equal the child index.
    std::vector<Placed> Layout() {
        LayoutGroup::RebuildAll();
        std::vector<Placed> out;
        Vector3 groupCorners[4];
        group->GetWorldCorners(groupCorners);
        for (int i = 0; i < group->ChildCount(); ++i) {
            auto* child = dynamic_cast<RectTransform*>(group->GetChild(i));
            if (!child->GetGameObject()->ActiveSelf())
                continue;
            Vector3 c[4];
            child->GetWorldCorners(c);
            out.push_back(
                {c[1].x - groupCorners[1].x, groupCorners[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y});
        }
        return out;
    }

    RectTransform* group = nullptr;
};

// The padding is left 10, right 20, top 5, bottom 15, which leaves 270 x 180 inside. The stack is
// 40 + 5 + 20 = 65 high, so centred it starts at 5 + (180 - 65) / 2 = 62.5, and the 100 wide child
// at 10 + (270 - 100) / 2 = 95.
TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    const struct {
        const char* name;
        TextAnchor alignment;
        bool controlWidth;
        std::vector<Placed> expected;
    } cases[] = {
        {"upper left", TextAnchor::UpperLeft, false, {{10, 5, 100, 40}, {10, 50, 60, 20}}},
        {"middle center", TextAnchor::MiddleCenter, false, {{95, 62.5f, 100, 40}, {115, 107.5f, 60, 20}}},
        {"lower right", TextAnchor::LowerRight, false, {{180, 120, 100, 40}, {220, 165, 60, 20}}},
        {"width controlled", TextAnchor::UpperLeft, true, {{10, 5, 270, 40}, {10, 50, 270, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* v = Group({{100, 40}, {60, 20}})->AddComponent<VerticalLayoutGroup>();
        v->padding = {10, 20, 5, 15};
        v->spacing = 5;
        v->childAlignment = c.alignment;
        v->childControlWidth = c.controlWidth;
        EXPECT_EQ(Layout(), c.expected);
        // The next case builds another group and repoints `group`, so the finished one is switched
        // off here rather than left active beside it.
        group->GetGameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, HorizontalGroupRowsSkipInactiveChildren) {
    auto* h = Group({{100, 40}, {50, 50}, {60, 20}})->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 0, 10, 0};
    h->spacing = 8;
    h->childAlignment = TextAnchor::MiddleLeft;
    group->GetChild(1)->GetGameObject()->SetActive(false);
    // The inactive child takes neither width nor spacing: the third starts at 10 + 100 + 8 = 118.
    // Heights centre in the 190 below the top padding, so the first top is 10 + (190 - 40) / 2 =
    // 85.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{10, 85, 100, 40}, {118, 95, 60, 20}}));
    h->childControlHeight = true;
    EXPECT_EQ(Layout(), (std::vector<Placed>{{10, 10, 100, 190}, {118, 10, 60, 190}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsByItsConstraint) {
    const struct {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        // For the flexible case, 290 units remain inside the padding: three cells need 3 * 80 + 2
        // * 10 = 260, four would need 350. One fixed row forces all five cells into columns, even
        // though they run past the group's right edge.
        int columns;
    } cases[] = {
        {"as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, 3},
        {"fixed columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        {"fixed rows", GridLayoutGroup::Constraint::FixedRowCount, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* g = Group({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}})->AddComponent<GridLayoutGroup>();
        g->padding = {5, 5, 5, 5};
        g->cellSize = {80, 30};
        g->spacing = {10, 4};
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        auto placed = Layout();
        EXPECT_EQ(g->ColumnCount(), c.columns);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // The stride is cell plus spacing: 80 + 10 across and 30 + 4 down.
            float left = 5 + static_cast<float>(i % c.columns) * 90;
            float top = 5 + static_cast<float>(i / c.columns) * 34;
            EXPECT_EQ(placed[i], (Placed{left, top, 80, 30}));
        }
        group->GetGameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, FitterSizesAGroupToItsChildren) {
    GameObject* go = Group({{100, 40}, {60, 20}, {80, 30}});
    group->SetPivot({0.5f, 1.0f}); // grows downwards from its top edge
    // The rectangle is relative to the pivot, so adding the local position gives the top edge in
    // the parent's space. It is read after SetPivot, because a new pivot shifts the rectangle.
    float top = group->GetRect().YMax() + group->LocalPosition().y;
    auto* v = go->AddComponent<VerticalLayoutGroup>();
    v->padding = {4, 4, 6, 6};
    v->spacing = 10;
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_FLOAT_EQ(group->GetRect().height, 6 + 40 + 10 + 20 + 10 + 30 + 6);
    EXPECT_FLOAT_EQ(group->GetRect().width, 300.0f); // unconstrained
    EXPECT_FLOAT_EQ(group->GetRect().YMax() + group->LocalPosition().y, top);
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    // With the 100 wide child gone, the widest one left is 80, so both the width and the height
    // must shrink on the next rebuild.
    group->GetChild(0)->GetGameObject()->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(group->GetRect().width, 4 + 80 + 4);
    EXPECT_FLOAT_EQ(group->GetRect().height, 6 + 20 + 10 + 30 + 6);
}

} // namespace
