/*
 * Loads the real widgets scene into a headless world with a software renderer and works its
 * controls through the event system by screen position. The points belong to the scene's layout at
 * 1280 x 720, so moving a widget in the content means changing them here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/FindObjects.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

TEST(UiWidgetsSceneTest, WidgetsLoadAndAnswerThePointer) {
    Testing::HeadlessWorld::Options options;
    // Built from the source folder, so the test finds the content from whatever directory it is
    // run in.
    options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
    Testing::HeadlessWorld world(options);
    Graphics::SetBackend(SoftwareBackend::Create(1280, 720));
    ASSERT_TRUE(world.LoadSceneNow("UiWidgets"));
    world.StepSeconds(0.5);
    EXPECT_TRUE(world.Errors().empty());
    auto scrolls = FindObjectsOfType<ScrollRect>();
    auto dropdowns = FindObjectsOfType<Dropdown>();
    // These stop the test on a wrong count, since the code below indexes the first element.
    ASSERT_EQ(scrolls.size(), 1u);
    ASSERT_EQ(dropdowns.size(), 1u);
    ASSERT_EQ(FindObjectsOfType<Slider>().size(), 1u);
    EXPECT_NEAR(FindObjectsOfType<Slider>()[0]->Value(), 0.6f, 1e-6f);
    // The list starts scrolled part way: rows above the viewport are clipped away from the pointer.
    float y = scrolls[0]->NormalizedPosition().y;
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 1.0f);
    EventSystem* events = EventSystem::Current();
    ASSERT_TRUE(events);
    auto hits = events->RaycastAll({230, 610}); // above the viewport, where rows 1 and 2 lie
    // Something else may lie at this point; the test fails only if the topmost hit has a name
    // starting with "Row".
    EXPECT_TRUE(hits.empty() || hits.front().gameObject->Name().rfind("Row", 0) != 0);
    events->Click({820, 360});
    EXPECT_TRUE(dropdowns[0]->IsExpanded());
    // Values count from zero, so the third item gives 2.
    events->Click({820, 218}); // the third item: the list hangs 4 below the dropdown, items 44 high
    EXPECT_EQ(dropdowns[0]->Value(), 2);
    EXPECT_FALSE(dropdowns[0]->IsExpanded());
    EXPECT_TRUE(world.Errors().empty());
    Graphics::SetBackend(nullptr);
    Screen::Reset();
}

} // namespace
