#pragma once

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase_Typewriter.h"

namespace Tovrin::Module::Cartoon::Component {

/// A cut-scene of narration lines alone, one per cut, each character with its typing sound.
class CartoonModule_NarrationOnly : public CartoonModuleBase_Typewriter {
public:
    void PlayNextCut(int index) override;
    void OnMessage(char32_t c);

    void Reflect(Engine::Reflector& r) override;

    const Brasko::Module::Audio::Data::Base::AudioRefBase* typewriterSfx = nullptr;

protected:
    void Start() override;
};

} // namespace Tovrin::Module::Cartoon::Component
