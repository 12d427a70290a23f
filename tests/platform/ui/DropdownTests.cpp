/*
 * Drives a dropdown through simulated pointer, submit and cancel events and checks its value, its
 * caption and the list it opens. SetUp builds the widget by hand, with a hidden template list
 * under it, and records each notified value in a vector. The tests then open the list, hit-test or
 * click at screen positions worked out from the layout, and compare the recorded values. Choosing
 * an item has to update value and caption together and close the list, and the vector shows
 * whether a notification was raised or held back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

using namespace UiTesting;

namespace {

// A 200 x 40 dropdown centred at (300, 500) whose template list hangs below it: items 30 high, the
// first centred at y 465, the next at 435, and so on.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* body = ImageAt("Resolution", {300, 500}, {200, 40});
        GameObject* go = body->GetGameObject();
        caption = go->AddComponent<Label>();
        dropdown = go->AddComponent<Dropdown>();
        // Child positions count from the parent's bottom-left corner, here (200, 480). The list's
        // centre is therefore (300, 420) and it spans y 360 to 480, directly under the body.
        RectTransform* list = Rect("Template", {100, -60}, {200, 120}, go);
        list->GetGameObject()->AddComponent<Image>();
        RectTransform* content = TopLeft(Rect("Content", {}, {200, 30}, list->GetGameObject()));
        Image* item = ImageAt("Item", {}, {200, 30}, content->GetGameObject());
        TopLeft(item->GetRectTransform());
        item->GetGameObject()->AddComponent<Toggle>()->targetGraphic = item;
        RectTransform* text = Rect("Text", {100, 15}, {200, 30}, item->GetGameObject());
        itemLabel = text->GetGameObject()->AddComponent<Label>();
        // The text covers the whole item, so as a raycast target it would be the top hit instead
        // of the item that the tests look for by name.
        itemLabel->SetRaycastTarget(false);
        itemIcon = ImageAt("Icon", {15, 15}, {20, 20}, item->GetGameObject());
        itemIcon->SetRaycastTarget(false);
        dropdown->templateRect = list;
        dropdown->captionText = caption;
        dropdown->itemText = itemLabel;
        dropdown->AddOptions({"1280 x 720", "1600 x 900", "<b>1920 x 1080</b>"});
        list->GetGameObject()->SetActive(false);
        // The subscription is kept in a member declared after values, so it is destroyed before
        // the vector its callback writes to.
        changes = dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
    }
    // Hung from its parent's top-left corner, as list contents are, so that growing it keeps its top.
    static RectTransform* TopLeft(RectTransform* rt) {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
    // Reads the dropdown's last child, which is the opened list only while the dropdown is
    // expanded. Call it after opening.
    std::vector<std::string> ShownItems() const {
        std::vector<std::string> out;
        GameObject* list = dropdown->GetGameObject()->GetChild(dropdown->GetGameObject()->ChildCount() - 1);
        for (auto* label : list->GetComponentsInChildren<Label>())
            out.push_back(label->Text());
        return out;
    }

    Dropdown* dropdown = nullptr;
    Label* caption = nullptr;
    Label* itemLabel = nullptr;
    Image* itemIcon = nullptr;
    std::vector<int> values;
    Subscription changes;
};

TEST_F(DropdownTest, TheCaptionShowsTheChosenOption) {
    EXPECT_EQ(caption->Text(), "1280 x 720");
    dropdown->SetValue(2);
    EXPECT_EQ(caption->Text(), "<b>1920 x 1080</b>");
    dropdown->SetValue(9); // clamped to the last option
    EXPECT_EQ(dropdown->Value(), 2);
    // One entry proves that the second call was silent: 9 clamps to 2, which was already the
    // value.
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST_F(DropdownTest, AClickOpensTheListAndChoosingClosesIt) {
    events->Click({300, 500});
    ASSERT_TRUE(dropdown->IsExpanded());

    EXPECT_EQ(ShownItems(), (std::vector<std::string>{"1280 x 720", "1600 x 900", "<b>1920 x 1080</b>"}));
    // Item numbers start at 0. The list's top edge is at 480, so item 1 covers y 420 to 450 and
    // its middle is 435.
    EXPECT_EQ(TopHit({300, 435}), "Item 1: 1600 x 900");
    events->Click({300, 435});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->Text(), "1600 x 900");
    EXPECT_EQ(values, std::vector<int>{1});
    // IsExpanded is false straight after the click, but the hit test for the vanished list is made
    // only once a frame has run.
    world.StepFrames(1);
    EXPECT_EQ(TopHit({300, 435}), "(none)"); // the list is gone
}

TEST_F(DropdownTest, ClickingOutsideOrCancellingClosesWithoutAChange) {
    events->Click({300, 500});
    // While the list is open, a point far from it hits an object named Blocker, which takes the
    // click that closes the list.
    EXPECT_EQ(TopHit({900, 100}), "Blocker");
    events->Click({900, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->Select();
    events->Submit();
    EXPECT_TRUE(dropdown->IsExpanded());
    // Selects the dropdown again so that the cancel reaches it, whatever opening did to the
    // selection.
    dropdown->Select();
    events->Cancel();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ChoosingTheCurrentOptionRaisesNothing) {
    // Moves to option 2 without an entry in values, so the final emptiness check covers the click
    // alone.
    dropdown->SetValueWithoutNotify(2);
    events->Click({300, 500});
    // The third item is centred at 480 - 75 = 405, which is option 2, the current one.
    events->Click({300, 405});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, OptionImagesShowWhereOptionsHaveThem) {
    // The options hold a bare pointer to this sprite, so flag must stay alive for the whole test.
    auto flag = Sprite::Create(Texture2D::Create(2, 2));
    Image* captionIcon = ImageAt("CaptionIcon", {20, 20}, {20, 20}, dropdown->GetGameObject());
    dropdown->captionImage = captionIcon;
    dropdown->itemImage = itemIcon;
    dropdown->ClearOptions();
    dropdown->options = {{"Plain", nullptr}, {"Flagged", flag.get()}};
    dropdown->SetValue(1);
    EXPECT_EQ(captionIcon->GetSprite(), flag.get());
    EXPECT_TRUE(captionIcon->Enabled());
    events->Click({300, 500});
    std::vector<const Sprite*> shown;
    // Skips the template's own icon, whose parent is still called Item, and keeps those of the
    // opened list. A disabled icon is recorded as null, so the plain option gives null and the
    // flagged one its sprite.
    for (auto* image : dropdown->GetGameObject()->GetComponentsInChildren<Image>())
        if (image->GetGameObject()->Name() == "Icon" && image->GetGameObject()->Parent()->Name() != "Item")
            shown.push_back(image->Enabled() ? image->GetSprite() : nullptr);
    EXPECT_EQ(shown, (std::vector<const Sprite*>{nullptr, flag.get()}));
    events->Click({300, 465}); // the plain option
    EXPECT_FALSE(captionIcon->Enabled());
}

} // namespace
