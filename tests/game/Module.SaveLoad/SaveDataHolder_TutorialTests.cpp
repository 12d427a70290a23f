/*
 * The first check of a tutorial key answers false and stores it, so later checks answer true;
 * IsDisabled only reads, or that first check would already find the key.
 */
#include <gtest/gtest.h>

#include "HolderTestWorld.h"

namespace {

using namespace HolderTesting;

TEST(TutorialHolder, AKeyIsShownOnceAndThenRemembered) {
    HolderTestWorld w;
    auto* h = w.LoneHolder<SaveDataHolder_Tutorial>();
    EXPECT_FALSE(h->IsDisabled("Tooltip_Move"));

    EXPECT_FALSE(h->CheckTutorialDisabledAndSet("Tooltip_Move"));
    EXPECT_TRUE(h->IsDirty());
    EXPECT_TRUE(h->IsDisabled("Tooltip_Move"));
    EXPECT_TRUE(h->CheckTutorialDisabledAndSet("Tooltip_Move"));
    EXPECT_FALSE(h->IsDisabled("Tooltip_Undo"));
    EXPECT_EQ(h->data.disabledTutorials, std::vector<std::string>{"Tooltip_Move"});
}

} // namespace
