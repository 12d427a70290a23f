#pragma once

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Engine {
class Sprite;
}

namespace Tovrin::Module::Dialogue::Component {

/// The dialogue's full-screen picture over a dimming layer.
class DialogueCGHandler : public Engine::Behaviour {
public:
    /// Picture and dim off, the picture cleared.
    void Initialize();
    /// With a sprite: shows it (the fades run their own start effect); with none: fades both out.
    ::Tween::Sequence SetCG(const Engine::Sprite* sprite);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::Image> cgImage;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> dim;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> cg;
};

} // namespace Tovrin::Module::Dialogue::Component
