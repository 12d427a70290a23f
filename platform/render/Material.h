#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/SerializableDictionary.h"

namespace Engine {

class Sprite;

/// Drawing settings that several renderers share: a main colour, a texture with offset and scale, and
/// named float and colour properties. Changing a shared material changes every renderer that uses it;
/// Copy makes an independent one.
class Material : public Asset {
public:
    /// A new material with the same values (named "<name> (Copy)").
    static std::unique_ptr<Material> Copy(const Material& source);

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    /// A named colour property; `fallback` when the material does not have it.
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetColor(std::string_view name, Color c) { colors.Set(std::string(name), c); }
    /// A named float property; `fallback` when the material does not have it.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value) { floats.Set(std::string(name), value); }
    bool HasProperty(std::string_view name) const;
    Vector2 TextureOffset() const { return textureOffset; }
    void SetTextureOffset(Vector2 offset) { textureOffset = offset; }

    void Reflect(Reflector& r) override;

    Color color = Color::White();
    const Sprite* mainTexture = nullptr;
    Vector2 textureOffset{0.0f, 0.0f};
    Vector2 textureScale{1.0f, 1.0f};
    SerializableDictionary<std::string, float> floats;
    SerializableDictionary<std::string, Color> colors;
};

} // namespace Engine
