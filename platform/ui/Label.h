#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace Engine {
class Material;
class Texture2D;
} // namespace Engine

namespace Engine::UI {

class FontAsset;

/// A rich-text label (see RichText for the tags) drawn with the Nanum faces: text, font and size, colour,
/// alignment in its rectangle, word wrapping at the rectangle's width, and a font material that selects a
/// style variant (outline, shadow). Laid-out text and its rasterised runs are kept until something that
/// changes them changes, so an unchanged label costs no rasterising.
///
/// Font materials read these properties: floats "OutlineWidth", "ShadowOffsetX", "ShadowOffsetY" (canvas
/// units) and colours "OutlineColor", "ShadowColor"; the material's main colour tints the face.
class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const FontAsset* Font() const { return font; }
    void SetFont(const FontAsset* f);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment a) { alignment = a; }
    bool WordWrapping() const { return wordWrapping; }
    void SetWordWrapping(bool wrap) { wordWrapping = wrap; }
    bool RichTextEnabled() const { return richText; }
    void SetRichTextEnabled(bool enabled) { richText = enabled; }

    /// The font's material variants.
    std::vector<Material*> FontSharedMaterials() const;
    /// The material in use: the one set explicitly, else the font's variant at the material index, else
    /// none (plain text).
    const Material* FontSharedMaterial() const;
    void SetFontSharedMaterial(const Material* m) { fontMaterial = m; }
    int MaterialIndex() const { return materialIndex; }
    /// Selects the font's variant by index (and drops an explicitly set material).
    void SetMaterialIndex(int index);

    /// Width of the text on unwrapped lines (only newlines break).
    float PreferredWidth() const;
    /// Height of the text as it is drawn: wrapped at the rectangle's width when wrapping is on.
    float PreferredHeight() const;
    /// Size of `value` laid out in this label's style, wrapped at `width` (0: no wrapping).
    Vector2 GetPreferredValues(const std::string& value, float width = 0.0f) const;
    /// Lines of the text as drawn.
    int LineCount() const;
    /// How many characters are drawn, for timed reveals; -1 shows all. The count runs over the laid-out
    /// characters: tags, newlines and spaces at the ends of wrapped lines do not count. Revealing never
    /// moves the characters already shown.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }
    /// The laid-out characters of the current text (what MaxVisibleCharacters counts).
    int CharacterCount();

    void DrawGraphic(const UiDrawContext& context) override;
    void Reflect(Reflector& r) override;

    std::string text;
    const FontAsset* font = nullptr;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrapping = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    int materialIndex = 0;
    const Material* fontMaterial = nullptr;
    int maxVisibleCharacters = -1;

private:
    struct CacheKey {
        std::string text;
        FontFace face;
        float fontSize = 0, width = 0, height = 0, pixelsPerUnit = 0, lineSpacing = 0;
        TextAlignment alignment = TextAlignment::TopLeft;
        bool wrap = false, richText = false;
        bool operator==(const CacheKey&) const = default;
    };
    struct DrawnRun {
        TextSegment segment;
        std::shared_ptr<Texture2D> texture;
        int characters = 0;
    };
    TextLayoutSettings Settings(const std::string& value, bool wrap, float width, float height,
                                float ppu) const;
    const FontAsset& FontOrDefault() const;
    void Refresh(float pixelsPerUnit);
    void DrawRuns(const UiDrawContext& context, Vector2 offset, const Color* override) const;

    CacheKey cacheKey_;
    bool cacheValid_ = false;
    std::vector<DrawnRun> runs_;
    int lineCount_ = 0;
    float cachedPixelsPerUnit_ = 1.0f;
};

} // namespace Engine::UI
