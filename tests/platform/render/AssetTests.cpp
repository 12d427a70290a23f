/*
 * Tests sprite and material assets, mostly against real files. For each test the fixture makes a
 * temporary content folder holding one small PNG, and the test writes the JSON it needs there
 * before loading it by a path without an extension. The sprite tests check the size, pivot and
 * pixels of good assets, and for bad ones that a ContentError names the culprit and that loading
 * neither hangs nor leaves the folder. The material test works in memory only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/HeadlessWorld.h"
#include "support/NamedPipe.h"

using namespace Engine;

namespace {

// The folder's name includes the process id, so test processes running side by side do not write
// into or delete each other's files.
class RenderAssetTest : public ::testing::Test {
protected:
    RenderAssetTest()
        : root(std::filesystem::temp_directory_path() / ("render-assets-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "Sprites");
        auto texture = Texture2D::Create(8, 4);
        texture->Fill(Color::Red());
        texture->SavePng((root / "Sprites" / "Block.png").string());
    }
    ~RenderAssetTest() override { std::filesystem::remove_all(root); }

    // The path is relative to root. The temporary stream closes at the end of the statement, so
    // the text is on disk before a load that follows.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // Returns the world as a temporary, which the caller's variable is built from directly,
    // without a copy or move.
    Testing::HeadlessWorld World() {
        Testing::HeadlessWorld::Options options;
        options.contentRoot = root;
        return Testing::HeadlessWorld(options);
    }

    std::filesystem::path root;
};

// The PNG is 8 by 4 pixels, so 4 pixels per unit give 2 by 1 units. A pivot of (0, 0) is the lower
// left corner, which puts the bounds' origin at 0 and not at minus half the size.
TEST_F(RenderAssetTest, SpriteAssetReadsItsPngWithPivotAndScale) {
    Write("Sprites/Wide.json",
          R"({"$type": "Sprite", "texture": "Sprites/Block.png", "pivot": [0, 0], "pixelsPerUnit": 4})");
    Testing::HeadlessWorld::Options options;
    options.contentRoot = root;
    Testing::HeadlessWorld world(options);
    auto* sprite = Assets::Load<Sprite>("Sprites/Wide");
    ASSERT_TRUE(sprite->Texture());
    EXPECT_EQ(sprite->Size(), (Vector2{2.0f, 1.0f}));
    EXPECT_EQ(sprite->Bounds(), (Rect{0.0f, 0.0f, 2.0f, 1.0f}));
    EXPECT_EQ(sprite->Texture()->GetPixel(3, 2), Color::Red());
}

// With no JSON beside it the PNG gets the default of 100 pixels per unit: 8 / 100 = 0.08 and 4 /
// 100 = 0.04.
TEST_F(RenderAssetTest, PngAloneIsASpriteWithCentredPivot) {
    Testing::HeadlessWorld::Options options;
    options.contentRoot = root;
    Testing::HeadlessWorld world(options);
    auto* sprite = Assets::Load<Sprite>("Sprites/Block");
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->Size(), (Vector2{0.08f, 0.04f}));
}

TEST_F(RenderAssetTest, BrokenSpriteAssetsNameTheFileAndTheField) {
    struct Case {
        const char* name;
        const char* json;
        const char* field;
    };
    // The names double as file names, so finding the name in the message proves that the file is
    // reported. "Flat" uses a good texture to leave the zero scale as its only fault.
    const Case cases[] = {
        {"Missing", R"({"$type": "Sprite", "texture": "Sprites/Nowhere.png"})", "texture"},
        {"Pipe", R"({"$type": "Sprite", "texture": "Sprites/Pipe.png"})", "named pipe"},
        {"Unnamed", R"({"$type": "Sprite"})", "texture"},
        {"Flat", R"({"$type": "Sprite", "texture": "Sprites/Block.png", "pixelsPerUnit": 0})",
         "pixelsPerUnit"},
    };
    Testing::HeadlessWorld::Options options;
    options.contentRoot = root;
    Testing::HeadlessWorld world(options);
    // Opening a pipe for reading normally blocks until a writer appears, so a loader that opened
    // this one would hang. It has to exist before the loop reaches its case.
    Testing::NamedPipe pipe(root / "Sprites" / "Pipe.png");
    ASSERT_TRUE(pipe.Made());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("Sprites/") + c.name + ".json", c.json);
        try {
            Assets::Load<Sprite>(std::string("Sprites/") + c.name);
            ADD_FAILURE() << "loaded a broken sprite";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(pipe.ReleasedAReader()) << "a sprite waited on a pipe";
}

TEST_F(RenderAssetTest, SpriteTexturesStayInsideTheContentFolder) {
    // A sibling of root, so "../" plus its last path component leads to it from the content
    // folder.
    auto outside = root.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(root / "Sprites" / "Block.png", outside + "/Block.png");
    std::filesystem::create_symlink(outside + "/Block.png", root / "Sprites" / "Linked.png");
    // Three ways out: climbing with "..", an absolute path, and a link that itself lies inside the
    // folder. Each ends at a valid PNG, so a refusal cannot be due to a missing or broken image.
    const std::string textures[] = {"../" + std::filesystem::path(outside).filename().string() + "/Block.png",
                                    outside + "/Block.png", "Sprites/Linked.png"};
    Testing::HeadlessWorld world = World();
    int n = 0;
    for (const std::string& texture : textures) {
        SCOPED_TRACE(texture);
        std::string name = "Outside" + std::to_string(n++);
        Write("Sprites/" + name + ".json", R"({"$type": "Sprite", "texture": ")" + texture + R"("})");
        try {
            Assets::Load<Sprite>("Sprites/" + name);
            ADD_FAILURE() << "loaded a texture from outside the content folder";
        } catch (const ContentError& e) {
            // Searching backwards from position 0 can match only at the start, so this requires
            // the message to begin with the file, the field and the texture as it was written.
            EXPECT_EQ(std::string(e.what()).rfind(
                          "Sprites/" + name + ".json: field \"texture\": \"" + texture + "\"", 0),
                      0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("content folder"), std::string::npos) << e.what();
        }
    }
    // The fixture's destructor removes only root, not this sibling.
    std::filesystem::remove_all(outside);
}

// Values set before the copy carry over, and later changes to the copy stay out of the source.
TEST(MaterialTest, CopyIsIndependentOfItsSource) {
    Material source;
    source.SetName("Wood");
    source.SetColor(Color::Red());
    source.SetFloat("_Glow", 0.5f);
    source.SetTextureOffset({0.25f, 0.0f});
    auto copy = Material::Copy(source);
    copy->SetFloat("_Glow", 1.0f);
    copy->SetColor(Color::Blue());
    EXPECT_EQ(source.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(source.GetColor(), Color::Red());
    EXPECT_EQ(copy->GetFloat("_Glow"), 1.0f);
    EXPECT_EQ(copy->TextureOffset(), (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(copy->GetFloat("_Missing", -1.0f), -1.0f);
    // Asked after the read with a fallback, so it also shows that reading a missing property does
    // not create it.
    EXPECT_FALSE(copy->HasProperty("_Missing"));
}

} // namespace
