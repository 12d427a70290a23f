/*
 * Grades a camera's finished picture by drawing up to two untextured quads over its viewport, one
 * multiplied and one added.
 */
#include "platform/render/ImageEffect.h"

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/ImageEffectProfile.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"

namespace Engine {

ENGINE_REGISTER(ImageEffect);

void ImageEffect::Apply(const RenderContext& context, const Rect& pixels) const {
    if (!profile || weight <= 0.0f)
        return;
    float w = Mathf::Clamp01(weight);
    const Vector2 corners[4] = {{pixels.XMin(), pixels.YMin()},
                                {pixels.XMax(), pixels.YMin()},
                                {pixels.XMax(), pixels.YMax()},
                                {pixels.XMin(), pixels.YMax()}};
    // With weight 0.5, a tint red of 0.5 becomes 0.75, halfway from white.
    Color tint = Color::Lerp(Color::White(), profile->tint, w);
    tint.a = 1.0f;
    // A white tint would multiply by one, so its quad is skipped.
    if (tint != Color::White())
        context.backend.DrawQuad(nullptr, corners, {0, 0, 1, 1}, tint, BlendMode::Multiply);
    Color lift = profile->lift * w;
    // Scaling by the weight also scaled alpha, so it is set back to one; the weight then acts
    // through the colour channels alone.
    lift.a = 1.0f;
    if (lift.r > 0.0f || lift.g > 0.0f || lift.b > 0.0f)
        context.backend.DrawQuad(nullptr, corners, {0, 0, 1, 1}, lift, BlendMode::Additive);
}

void ImageEffect::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("profile", profile);
    r.Field("weight", weight);
}

} // namespace Engine
