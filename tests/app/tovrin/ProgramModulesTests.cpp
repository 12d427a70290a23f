#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Modules.h"

namespace {

// Each module starts after what it reads: a module that read the display's choice before the display
// made it would open a sound device or listen for window events in a headless run.
TEST(ProgramModulesTest, EveryModuleIsRegisteredAndStartsAfterWhatItReads) {
    std::vector<std::string> names = Engine::Modules::Program().Names();
    auto position = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    struct Case {
        const char* before;
        const char* after;
    };
    for (Case c : {Case{"content", "world"}, Case{"data-folder", "world"}, Case{"data-folder", "services"},
                   Case{"services", "display"}, Case{"display", "audio"}, Case{"display", "input"},
                   Case{"audio", "world"}, Case{"input", "world"}, Case{"world", "input-script"}}) {
        SCOPED_TRACE(std::string(c.before) + " before " + c.after);
        ASSERT_LT(position(c.before), static_cast<long>(names.size())) << c.before << " is not registered";
        ASSERT_LT(position(c.after), static_cast<long>(names.size())) << c.after << " is not registered";
        EXPECT_LT(position(c.before), position(c.after));
    }
}

} // namespace
