/*
 * Turns the label's text into positioned runs, each with its own texture, and draws them as
 * rectangles. DrawGraphic first calls Refresh, which lays the text out again only when the cache
 * key differs, and then calls DrawRuns for each pass: shadow, outline and face. The passes share
 * the cached runs and differ in offset and colour. The measuring methods run the layout separately
 * and leave the cache as it is, while CharacterCount refreshes it.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRunCache.h"

namespace Engine::UI {

ENGINE_REGISTER(Label);

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so "é", stored as C3
// A9, counts once.
int CodePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The first `count` code points of `text`.
std::string Prefix(const std::string& text, int count) {
    // Stops at the first byte of the code point after the wanted ones, so no sequence is cut in
    // half. With "aéb" and a count of 2 the loop stops at byte 3 and returns the three bytes of
    // "aé". A text with fewer code points comes back whole.
    std::size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return text.substr(0, i);
}

// The diagonals use 0.7071 so that all eight copies lie at the same distance from the face.
constexpr Vector2 OutlineDirections[8] = {{-1, 0},
                                          {1, 0},
                                          {0, -1},
                                          {0, 1},
                                          {-0.7071f, -0.7071f},
                                          {0.7071f, -0.7071f},
                                          {-0.7071f, 0.7071f},
                                          {0.7071f, 0.7071f}};

} // namespace

const FontAsset& Label::FontOrDefault() const {
    return font ? *font : FontAsset::Default();
}

void Label::SetFont(const FontAsset* f) {
    font = f;
}

std::vector<Material*> Label::FontSharedMaterials() const {
    return FontOrDefault().Materials();
}

const Material* Label::FontSharedMaterial() const {
    if (fontMaterial)
        return fontMaterial;
    // An index outside the list gives null, which drawing treats as plain text in the label's own
    // colour.
    const auto& list = FontOrDefault().Materials();
    if (materialIndex >= 0 && materialIndex < static_cast<int>(list.size()))
        return list[materialIndex];
    return nullptr;
}

void Label::SetMaterialIndex(int index) {
    materialIndex = index;
    // An explicit material wins over the index, so it must be cleared for the new index to take
    // effect.
    fontMaterial = nullptr;
}

TextLayoutSettings Label::Settings(const std::string& value, bool wrap, float width, float height,
                                   float ppu) const {
    TextLayoutSettings s;
    s.text = value;
    s.richText = richText;
    s.face = FontOrDefault().Face();
    s.style.size = fontSize;
    s.wrap = wrap;
    s.width = width;
    s.height = height;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.pixelsPerUnit = ppu;
    return s;
}

float Label::PreferredWidth() const {
    return GetPreferredValues(text, 0.0f).x;
}

float Label::PreferredHeight() const {
    const RectTransform* rt = GetRectTransform();
    // Without wrapping or a rectangle the width is 0, which GetPreferredValues takes as a request
    // not to wrap.
    float width = wordWrapping && rt ? rt->GetRect().width : 0.0f;
    return GetPreferredValues(text, width).y;
}

Vector2 Label::GetPreferredValues(const std::string& value, float width) const {
    // Measures at one pixel per canvas unit, so the size does not depend on the canvas scale.
    return TextLayout::Layout(Settings(value, width > 0.0f, width, 0.0f, 1.0f)).size;
}

int Label::LineCount() const {
    if (cacheValid_ && cacheKey_.text == text)
        return lineCount_;
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    return TextLayout::Layout(Settings(text, wordWrapping && r.width > 0.0f, r.width, r.height, 1.0f))
        .lineCount;
}

void Label::Refresh(float pixelsPerUnit) {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    // The key must hold every value that Settings passes to the layout, or a change to it would
    // leave old runs on screen. Colour, material and the visible character count are left out
    // because DrawRuns applies them anew at each draw.
    CacheKey key{text,      FontOrDefault().Face(), fontSize, r.width, r.height, pixelsPerUnit, lineSpacing,
                 alignment, wordWrapping,           richText};
    if (cacheValid_ && key == cacheKey_)
        return;
    // A rectangle without width (not laid out yet) does not wrap: one character per line helps nobody.
    bool wrap = wordWrapping && r.width > 0.0f;
    TextLayoutResult layout = TextLayout::Layout(Settings(text, wrap, r.width, r.height, pixelsPerUnit));
    runs_.clear();
    for (auto& segment : layout.segments) {
        // The texture and the character count are taken before the segment is moved into the run.
        // A segment without a texture is dropped, so its characters are not counted either.
        auto texture = TextRunCache::Get(segment.fontPath, segment.pixelSize, segment.text);
        int characters = CodePoints(segment.text);
        if (texture)
            runs_.push_back({std::move(segment), std::move(texture), characters});
    }
    lineCount_ = layout.lineCount;
    cachedPixelsPerUnit_ = pixelsPerUnit;
    cacheKey_ = std::move(key);
    cacheValid_ = true;
}

// Needs a rectangle and refreshed runs, both of which DrawGraphic ensures. An override replaces
// each run's red, green and blue and multiplies its alpha.
void Label::DrawRuns(const UiDrawContext& context, Vector2 offset, const Color* override) const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt->GetRect();
    float ppu = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;
    const Material* m = FontSharedMaterial();
    Color face = color * Tint() * (m ? m->color : Color::White());
    // Characters still to draw, with -1 for no limit. With 5 visible and runs of 3 and 4
    // characters, the first run is drawn whole, the second as a 2-character prefix, and the loop
    // then ends at 0.
    int budget = maxVisibleCharacters < 0 ? -1 : maxVisibleCharacters;
    for (const auto& run : runs_) {
        if (budget == 0)
            break;
        const Texture2D* texture = run.texture.get();
        std::shared_ptr<Texture2D> partial;
        if (budget > 0 && budget < run.characters) {
            partial = TextRunCache::Get(run.segment.fontPath, run.segment.pixelSize,
                                        Prefix(run.segment.text, budget));
            texture = partial.get();
        }
        // Clamped at 0 because a negative budget would mean no limit. The run is charged before
        // the texture check, so one that cannot be drawn still uses up its share.
        if (budget > 0)
            budget = std::max(0, budget - run.characters);
        if (!texture)
            continue;
        // A run coloured by a tag keeps its own colour but takes the face's alpha, so it fades
        // along with the label.
        Color c = run.segment.style.colored ? run.segment.style.color * Color(1, 1, 1, face.a) : face;
        if (override)
            c = *override * Color(1, 1, 1, c.a);
        c.a *= context.alpha;
        // Textures are rasterised in pixels, so dividing by the pixels per unit gives their size
        // in canvas units.
        Rect local{r.XMin() + run.segment.position.x + offset.x, 0.0f, texture->Width() / ppu,
                   texture->Height() / ppu};
        // Run positions count down from the top while the rectangle's y points up. With a top edge
        // at 50, a run at 10 and a height of 20, the bottom edge lands at 20.
        local.y = r.YMax() - run.segment.position.y - local.height + offset.y;
        DrawLocalRect(context, local, texture, {0, 0, 1, 1}, c);
    }
}

int Label::CharacterCount() {
    // Reusing the last drawn scale keeps the key equal, so counting between frames does not force
    // a new layout.
    Refresh(cacheValid_ ? cachedPixelsPerUnit_ : 1.0f);
    int count = 0;
    for (const auto& run : runs_)
        count += run.characters;
    return count;
}

void Label::DrawGraphic(const UiDrawContext& context) {
    if (!GetRectTransform() || text.empty())
        return;
    Refresh(context.pixelsPerUnit);
    // Later passes cover earlier ones, so the shadow comes first and the face last.
    if (const Material* m = FontSharedMaterial()) {
        Vector2 shadow{m->GetFloat("ShadowOffsetX"), m->GetFloat("ShadowOffsetY")};
        if (shadow.x != 0.0f || shadow.y != 0.0f) {
            Color c = m->GetColor("ShadowColor", Color(0, 0, 0, 0.5f));
            DrawRuns(context, shadow, &c);
        }
        if (float width = m->GetFloat("OutlineWidth"); width > 0.0f) {
            Color c = m->GetColor("OutlineColor", Color::Black());
            for (Vector2 d : OutlineDirections)
                DrawRuns(context, d * width, &c);
        }
    }
    DrawRuns(context, {}, nullptr);
}

void Label::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("alignment", alignment);
    r.Field("wordWrapping", wordWrapping);
    r.Field("richText", richText);
    r.Field("lineSpacing", lineSpacing);
    r.Field("materialIndex", materialIndex);
    r.Field("fontMaterial", fontMaterial);
    r.Field("maxVisibleCharacters", maxVisibleCharacters);
}

} // namespace Engine::UI
