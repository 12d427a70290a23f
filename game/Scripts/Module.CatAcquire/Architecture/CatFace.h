#pragma once

#include <memory>

#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Material;
}
namespace Engine::UI {
class Image;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}
namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Tovrin::Module::CatAcquire::Architecture {

/// One cat's portrait in the cut-in: in colour and larger when owned, grey otherwise, and turning from
/// grey to colour as it grows when the cat is newly acquired.
class CatFace : public Engine::Behaviour {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;

    /// The material property of the grey-to-colour blend (1 grey, 0 colour).
    static constexpr const char* GreyscaleBlend = "_GreyscaleBlend";

    CatFlag Type() const { return type; }
    void SetType(CatFlag value) { type = value; }

    CatFlag type = CatFlag::None;
    Engine::Ref<Engine::UI::Image> image;
    const Engine::Material* grayscaleMat = nullptr;
    const Brasko::Data::DefaultTweenConfig* sclTweenConfig = nullptr;
    const Brasko::Data::DefaultTweenConfig* colorTweenConfig = nullptr;
    float earnedScl = 1.2f;
    const Brasko::Module::Audio::Data::AudioRefSO* sfx = nullptr;
    float alpha = 1.0f;

    void Initialize(bool isEarned);
    /// Blends the portrait to colour and grows it; its own copy of the material carries the blend.
    ::Tween::Sequence PlayEarnAnimation();
    /// The material the portrait draws with now (its own copy while animating).
    const Engine::Material* CurrentMaterial() const;

    void Reflect(Engine::Reflector& r) override;

private:
    std::unique_ptr<Engine::Material> ownMaterial_;
};

} // namespace Tovrin::Module::CatAcquire::Architecture
