/*
 * Loads the project's real content and not files made for the test. One test runs the demo scene
 * for a second on a software backend, then inspects its objects and the captured picture; the
 * other loads individual sprites and a font without drawing. Both point the world's content root
 * at the source tree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

TEST(DemoSceneTest, LoadsAndDrawsSpritesAndLabelsInBothLanguages) {
    Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
    Testing::HeadlessWorld world(options);
    // Set before the scene loads, so that the frames stepped below are drawn into memory and
    // Capture has a picture to return.
    Graphics::SetBackend(SoftwareBackend::Create(640, 360));
    ASSERT_TRUE(world.LoadSceneNow("Demo"));
    world.StepSeconds(1.0);
    EXPECT_TRUE(world.Errors().empty());
    ASSERT_TRUE(Camera::Main());
    EXPECT_GE(FindObjectsOfType<SpriteRenderer>().size(), 70u);
    bool hangul = false, latin = false;
    for (auto* label : FindObjectsOfType<UI::Label>()) {
        // The flags accumulate over all labels, so the two words may sit in different ones. The
        // comparison is by bytes, so this source has to stay encoded as the labels' text is.
        hangul = hangul || label->Text().find("고양이") != std::string::npos;
        latin = latin || label->Text().find("cat") != std::string::npos;
    }
    EXPECT_TRUE(hangul);
    EXPECT_TRUE(latin);
    auto frame = Graphics::Capture();
    ASSERT_TRUE(frame);
    std::set<std::uint32_t> colours;
    // Samples every fourth pixel both ways and packs each channel into four bits, so close shades
    // count as one: (1, 0.5, 0) becomes 15, 7, 0, or 0xF70. A blank frame would give a single
    // entry.
    for (int y = 0; y < frame->Height(); y += 4)
        for (int x = 0; x < frame->Width(); x += 4) {
            Color c = frame->GetPixel(x, y);
            colours.insert((std::uint32_t(c.r * 15) << 8) | (std::uint32_t(c.g * 15) << 4) |
                           std::uint32_t(c.b * 15));
        }
    EXPECT_GT(colours.size(), 20u);
    // The backend and the screen size are global, so both are put back for the tests that follow.
    Graphics::SetBackend(nullptr);
    Screen::Reset();
}

TEST(DemoSceneTest, RenderContentAssetsLoad) {
    Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
    Testing::HeadlessWorld world(options);
    for (const char* name : {"Cat", "Rock", "Goal", "Floor", "Ice", "Panel"}) {
        SCOPED_TRACE(name);
        auto* sprite = Assets::Load<Sprite>(std::string("Sprites/") + name);
        // Stops at the first sprite without a texture; the trace above tells which name it was.
        ASSERT_TRUE(sprite->Texture());
    }
    auto* font = Assets::Load<UI::FontAsset>("Fonts/Gothic");
    EXPECT_EQ(font->Materials().size(), 3u);
    EXPECT_FALSE(font->Face().regular.empty());
}

} // namespace
