/*
 * Draws one cat's portrait as owned or not, and animates the change to owned. Initialize sets the
 * resting look; PlayEarnAnimation starts from whatever material the image then has, so
 * Initialize(false) should come first for a grey start. The returned sequence blends and grows the
 * image side by side, and the caller decides when it plays.
 */
#include "game/Scripts/Module.CatAcquire/Architecture/CatFace.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"

namespace Tovrin::Module::CatAcquire::Architecture {

ENGINE_REGISTER(CatFace);

void CatFace::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("Type", type);
    r.Field("image", image);
    r.Field("grayscaleMat", grayscaleMat);
    r.Field("sclTweenConfig", sclTweenConfig);
    r.Field("colorTweenConfig", colorTweenConfig);
    r.Field("earnedScl", earnedScl);
    r.Field("sfx", sfx);
    r.Field("alpha", alpha);
}

const Engine::Material* CatFace::CurrentMaterial() const {
    return image ? image->GetMaterial() : nullptr;
}

void CatFace::Initialize(bool isEarned) {
    if (!image)
        return;
    // Owned portraits use no special material and the scale earnedScl, 1.2 by default; the others
    // get the grey material at scale 1.
    image->SetMaterial(isEarned ? nullptr : grayscaleMat);
    const float s = isEarned ? earnedScl : 1.0f;
    image->GetTransform()->SetLocalScale({s, s, s});
}

::Tween::Sequence CatFace::PlayEarnAnimation() {
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    // An empty sequence lets the caller insert the result without checking for an image.
    if (!image)
        return seq;
    // A copy of its own, so that only this portrait's blend changes; the previous copy goes with it.
    static const Engine::Material plain;
    const Engine::Material* current = image->GetMaterial();
    auto copy = Engine::Material::Copy(current ? *current : plain);
    // The image must switch to the new copy before ownMaterial_ is replaced: on a repeated run it
    // still draws with the old copy, which the assignment below frees.
    image->SetMaterial(copy.get());
    ownMaterial_ = std::move(copy);
    alpha = 1.0f;
    ownMaterial_->SetFloat(GreyscaleBlend, alpha);

    static const Brasko::Data::DefaultTweenConfig none;
    const auto& tint = colorTweenConfig ? *colorTweenConfig : none;
    const auto& grow = sclTweenConfig ? *sclTweenConfig : none;
    // The tween's callbacks hold a Ref and test it on each call, since the portrait may be gone
    // while the tween is still running.
    Engine::Ref<CatFace> self(this);
    // Takes alpha from 1 to 0 and writes each value to the material; halfway through the blend
    // both stand at 0.5.
    seq.Join(::Tween::To([self] { return self ? self->alpha : 0.0f; },
                         [self](float v) {
                             if (!self)
                                 return;
                             self->alpha = v;
                             if (self->ownMaterial_)
                                 self->ownMaterial_->SetFloat(GreyscaleBlend, v);
                         },
                         0.0f, tint.duration)
                 .SetEase(tint.ease)
                 .SetDelay(tint.delay));
    // The pointer is copied so that the start callback does not need this object.
    const auto* sound = sfx;
    // Joined to the blend, but with a delay of its own; the sound waits for that delay and marks
    // the start of the growth.
    seq.Join(
        ::Tween::Scale(image->GetTransform(), Engine::Vector3{earnedScl, earnedScl, earnedScl}, grow.duration)
            .SetEase(grow.ease)
            .SetDelay(grow.delay)
            .OnStart([sound] {
                if (sound)
                    sound->PlayOneShot();
            }));
    return seq;
}

} // namespace Tovrin::Module::CatAcquire::Architecture
