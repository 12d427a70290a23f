/*
 * Turns the two file names of a font asset into the face paths that text is drawn with. Face()
 * resolves them on its first call and caches the result; loading checks both names and then drops
 * that cache, so the next call reads the names as loaded.
 */
#include "platform/ui/FontAsset.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/ui/FontLibrary.h"

namespace Engine::UI {

ENGINE_REGISTER(FontAsset);

const FontAsset& FontAsset::Default() {
    // Built on first use and never destroyed, so references to it stay valid even during static
    // destruction at exit.
    static const auto* font = [] {
        auto* f = new FontAsset();
        f->SetName("Default Font");
        return f;
    }();
    return *font;
}

const FontFace& FontAsset::Face() const {
    if (!resolved_) {
        face_.regular = FontLibrary::Resolve(fontFile);
        face_.bold = boldFontFile.empty() ? face_.regular : FontLibrary::Resolve(boldFontFile);
        // A bold file that does not resolve falls back to the regular face.
        if (face_.bold.empty())
            face_.bold = face_.regular;
        resolved_ = true;
    }
    return face_;
}

void FontAsset::OnLoaded() {
    std::string error;
    if (FontLibrary::Resolve(fontFile, &error).empty())
        throw ContentError(Path() + ".json", "", "fontFile", error);
    if (!boldFontFile.empty() && FontLibrary::Resolve(boldFontFile, &error).empty())
        throw ContentError(Path() + ".json", "", "boldFontFile", error);
    resolved_ = false;
}

void FontAsset::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("fontFile", fontFile);
    r.Field("boldFontFile", boldFontFile);
    r.Field("materials", materials);
}

} // namespace Engine::UI
