/*
 * Holds the values that renderers read when they draw, with named extras looked up in two
 * dictionaries, one for floats and one for colours.
 */
#include "platform/render/Material.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace Engine {

ENGINE_REGISTER(Material);

// Copies member by member, so a field added to the class must be added here too. The texture
// pointer is copied, not the sprite: both materials refer to the same one.
std::unique_ptr<Material> Material::Copy(const Material& source) {
    auto copy = std::make_unique<Material>();
    copy->SetName(source.Name() + " (Copy)");
    copy->color = source.color;
    copy->mainTexture = source.mainTexture;
    copy->textureOffset = source.textureOffset;
    copy->textureScale = source.textureScale;
    copy->floats = source.floats;
    copy->colors = source.colors;
    return copy;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Color* c = colors.Find(std::string(name));
    return c ? *c : fallback;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* f = floats.Find(std::string(name));
    return f ? *f : fallback;
}

// Floats and colours have separate key spaces, so one name may exist in both; either is enough
// here.
bool Material::HasProperty(std::string_view name) const {
    std::string key(name);
    return floats.ContainsKey(key) || colors.ContainsKey(key);
}

void Material::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("color", color);
    r.Field("mainTexture", mainTexture);
    r.Field("textureOffset", textureOffset);
    r.Field("textureScale", textureScale);
    r.Field("floats", floats);
    r.Field("colors", colors);
}

} // namespace Engine
