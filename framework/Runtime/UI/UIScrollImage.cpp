/*
 * Scrolls an image by shifting the texture offset of a material that this component owns. Start
 * makes the material and hands it to the image; until then, or without an image, Update does
 * nothing.
 */
#include "framework/Runtime/UI/UIScrollImage.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace Brasko::UI {

ENGINE_REGISTER(UIScrollImage);

UIScrollImage::UIScrollImage() = default;
// Defined here because the header only declares Material, and the unique_ptr needs the full type
// to delete it.
UIScrollImage::~UIScrollImage() = default;

void UIScrollImage::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("speed", speed);
    r.Field("offset", offset);
}

void UIScrollImage::Awake() {
    _img = GetComponent<Engine::UI::Image>();
}

void UIScrollImage::Start() {
    auto* img = _img.Get();
    if (!img)
        return;
    // Its own copy, so other images with the same material do not scroll along.
    material_ = img->GetMaterial() ? Engine::Material::Copy(*img->GetMaterial())
                                   : std::make_unique<Engine::Material>();
    img->SetMaterial(material_.get());
}

void UIScrollImage::Update() {
    if (!material_)
        return;
    float t = Engine::Time::TimeSinceStart();
    auto wrap = [](float v) { return std::clamp(v - std::floor(v), 0.0f, 1.0f); };
    // Overwritten from the clock each frame: speed 0.25 at 6 seconds gives 1.5, which wraps to
    // 0.5.
    offset = {wrap(t * speed.x), wrap(t * speed.y)};
    material_->SetTextureOffset(offset);
}

} // namespace Brasko::UI
