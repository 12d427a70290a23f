#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Rect.h"

namespace Engine {

class ImageEffectProfile;
struct RenderContext;

/// Applies a colour-grade profile to the picture of the camera on the same object, after its renderers.
class ImageEffect : public Behaviour {
public:
    const ImageEffectProfile* Profile() const { return profile; }
    void SetProfile(const ImageEffectProfile* p) { profile = p; }
    /// Grades the camera's viewport (`pixels`, backend coordinates); nothing without a profile.
    void Apply(const RenderContext& context, const Rect& pixels) const;

    void Reflect(Reflector& r) override;

    const ImageEffectProfile* profile = nullptr;
    float weight = 1.0f;
};

} // namespace Engine
