// The placeholder sprites in content/Sprites are drawn by the code below. The test checks that the
// committed PNGs are exactly what it draws; run it with TOVRIN_WRITE_ART=1 to write them again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"

using namespace Engine;

namespace {

using Painter = std::function<Color(float x, float y)>; // x, y in 0..1 from the top left

constexpr Color Clear = Color::Clear();
constexpr Color Outline{0.16f, 0.12f, 0.14f, 1.0f};

std::shared_ptr<Texture2D> Paint(int w, int h, const Painter& painter) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, painter((x + 0.5f) / w, (y + 0.5f) / h));
    return t;
}

float Dist(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

// Which side of the line a-b the point lies on; used for the triangles of ears and stars.
float Side(float px, float py, float ax, float ay, float bx, float by) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool InTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    float d1 = Side(px, py, ax, ay, bx, by), d2 = Side(px, py, bx, by, cx, cy),
          d3 = Side(px, py, cx, cy, ax, ay);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// An orange cat's face: round head, two ears, eyes and a nose.
Color Cat(float x, float y) {
    const Color fur{0.96f, 0.62f, 0.25f, 1.0f}, inner{1.0f, 0.78f, 0.72f, 1.0f};
    bool head = Dist(x, y, 0.5f, 0.58f) < 0.36f;
    bool leftEar = InTriangle(x, y, 0.16f, 0.42f, 0.22f, 0.08f, 0.44f, 0.30f);
    bool rightEar = InTriangle(x, y, 0.84f, 0.42f, 0.78f, 0.08f, 0.56f, 0.30f);
    bool headEdge = Dist(x, y, 0.5f, 0.58f) < 0.40f;
    if (Dist(x, y, 0.36f, 0.54f) < 0.06f || Dist(x, y, 0.64f, 0.54f) < 0.06f)
        return Outline;
    if (InTriangle(x, y, 0.46f, 0.66f, 0.54f, 0.66f, 0.5f, 0.72f))
        return inner;
    if (InTriangle(x, y, 0.21f, 0.36f, 0.24f, 0.16f, 0.38f, 0.30f) ||
        InTriangle(x, y, 0.79f, 0.36f, 0.76f, 0.16f, 0.62f, 0.30f))
        return inner;
    if (head || leftEar || rightEar)
        return fur;
    return headEdge ? Outline : Clear;
}

// A grey boulder with a highlight.
Color Rock(float x, float y) {
    float d = Dist(x, (y - 0.55f) * 1.25f + 0.55f, 0.5f, 0.55f);
    if (d > 0.44f)
        return Clear;
    if (d > 0.39f)
        return Outline;
    if (Dist(x, y, 0.38f, 0.42f) < 0.1f)
        return {0.80f, 0.80f, 0.84f, 1.0f};
    return {0.55f, 0.56f, 0.62f, 1.0f};
}

// A yellow five-pointed star on a transparent ground.
Color Goal(float x, float y) {
    float px = x - 0.5f, py = 0.52f - y;
    float angle = std::atan2(py, px), r = std::hypot(px, py);
    float sector = std::fmod(angle + 10.0f * 3.14159265f + 3.14159265f / 2.0f, 2.0f * 3.14159265f / 5.0f);
    float t = std::abs(sector - 3.14159265f / 5.0f) / (3.14159265f / 5.0f); // 0 at a point, 1 between
    float edge = 0.20f + (0.46f - 0.20f) * (1.0f - t);
    if (r < edge - 0.05f)
        return {1.0f, 0.85f, 0.2f, 1.0f};
    return r < edge ? Outline : Clear;
}

// A grass tile with a darker checker so that the grid reads.
Color Floor(float x, float y) {
    bool border = x < 0.04f || y < 0.04f || x > 0.96f || y > 0.96f;
    if (border)
        return {0.30f, 0.52f, 0.30f, 1.0f};
    return {0.44f, 0.70f, 0.40f, 1.0f};
}

// Pale ice with two glints.
Color Ice(float x, float y) {
    if (x < 0.04f || y < 0.04f || x > 0.96f || y > 0.96f)
        return {0.55f, 0.78f, 0.90f, 1.0f};
    if (std::abs((x - y) - 0.2f) < 0.04f && x > 0.3f && x < 0.7f)
        return Color::White();
    return {0.78f, 0.92f, 1.0f, 1.0f};
}

// A white rounded panel for the interface, tinted by the image colour.
Color Panel(float x, float y) {
    float dx = std::max(std::abs(x - 0.5f) - 0.38f, 0.0f), dy = std::max(std::abs(y - 0.5f) - 0.38f, 0.0f);
    float d = std::hypot(dx, dy);
    if (d > 0.12f)
        return Clear;
    return d > 0.09f ? Color{0.75f, 0.75f, 0.78f, 1.0f} : Color::White();
}

struct Art {
    const char* name;
    int width, height;
    Painter painter;
};

const Art Sprites[] = {
    {"Cat", 32, 32, Cat},     {"Rock", 32, 32, Rock}, {"Goal", 32, 32, Goal},
    {"Floor", 32, 32, Floor}, {"Ice", 32, 32, Ice},   {"Panel", 48, 48, Panel},
};

TEST(PlaceholderArtTest, CommittedSpritesAreWhatTheGeneratorDraws) {
    const auto folder = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content" / "Sprites";
    const char* write = std::getenv("TOVRIN_WRITE_ART");
    for (const auto& art : Sprites) {
        SCOPED_TRACE(art.name);
        auto drawn = Paint(art.width, art.height, art.painter);
        auto file = (folder / (std::string(art.name) + ".png")).string();
        if (write && std::string(write) == "1") {
            std::filesystem::create_directories(folder);
            ASSERT_TRUE(drawn->SavePng(file));
        }
        std::string error;
        auto stored = Texture2D::LoadPng(file, &error);
        ASSERT_TRUE(stored) << error;
        ASSERT_EQ(stored->Width(), art.width);
        ASSERT_EQ(stored->Height(), art.height);
        int differing = 0;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                differing += stored->GetPixel(x, y) == drawn->GetPixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
