/*
 * Checks which addresses Application::OpenURL passes on, and that they arrive unaltered. A
 * recording function stands in for the opener, so nothing is launched, and refusals are read from
 * the world's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The function captures this fixture, while the opener is set through a static call;
        // TearDown has to clear it before the fixture is gone.
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override { Application::SetUrlOpener({}); }

    Testing::HeadlessWorld world;
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyWebAddressesReachTheOpenerAndTheRestAreRefusedWithAWarning) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in either case but must be exact, a bare scheme is not enough, and a
    // leading space is not trimmed.
    for (Case c : {Case{"https://example.invalid/store", true}, Case{"http://example.invalid", true},
                   Case{"HTTPS://EXAMPLE.INVALID", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"ftp://example.invalid", false},
                   Case{"https://", false}, Case{"httpsx://example.invalid", false},
                   Case{" https://example.invalid", false}, Case{"", false}, Case{"steam://run/1", false}}) {
        // Both records are emptied, so a case cannot pass on an earlier one's result.
        opened.clear();
        world.ClearLog();
        Application::OpenURL(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(world.Logged(LogLevel::Warning, "open URL refused"), !c.opens) << c.url;
        if (c.opens)
            EXPECT_EQ(opened.front(), c.url);
    }
}

TEST_F(OpenUrlTest, AnAddressIsHandedOnWhole) {
    // Shell characters are part of the address: the opener gets one argument, exactly as given.
    const std::string tricky = "https://example.invalid/a?b=1&c=$(touch x);d=`id`'\"";
    Application::OpenURL(tricky);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), tricky);
}

} // namespace
