// The rating button asks the game services for what they allow now.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Module.UI/StoreReviewUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/services/IGameServices.h"
#include "support/HeadlessWorld.h"

namespace {

// Reports itself available and signed in, so that mayRate is the one answer that differs between
// the cases, and notes which of the two rating calls arrives.
class RecordingServices : public Services::IGameServices {
public:
    bool mayRate = false;
    std::vector<std::string> calls;

    std::string_view Name() const override { return "recording"; }
    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return true; }
    void RequestSignIn() override {}
    // Calls back before it returns, so a caller is never left waiting for the result.
    void ReportAchievementProgress(const std::string&, double, ReportCallback onComplete) override {
        onComplete(true, std::nullopt);
    }
    bool MayRate() const override { return mayRate; }
    void RequestReview() override { calls.push_back("review"); }
    void OpenStorePage() override { calls.push_back("store page"); }
};

TEST(StoreReviewUtility, AsksForTheReviewWhenAllowedAndOpensTheStorePageOtherwise) {
    struct Case {
        bool mayRate;
        const char* call;
    };
    // The services in use are shared by the whole process. They are put back at the end, or later
    // tests would go on talking to the recorder.
    auto previous = Services::GameServices::Current();
    for (Case c : {Case{true, "review"}, Case{false, "store page"}}) {
        Engine::Testing::HeadlessWorld world;
        // New for each case, so calls holds just this click. Comparing the whole list also rules
        // out that both calls are made.
        auto services = std::make_shared<RecordingServices>();
        services->mayRate = c.mayRate;
        Services::GameServices::Use(services);
        Engine::GameObject::Create("Rate")
            ->AddComponent<Tovrin::Module::UI::StoreReviewUtility>()
            ->OnClickReview();
        EXPECT_EQ(services->calls, std::vector<std::string>{c.call}) << c.mayRate;
    }
    Services::GameServices::Use(previous);
}

} // namespace
