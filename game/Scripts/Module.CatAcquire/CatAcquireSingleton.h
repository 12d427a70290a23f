#pragma once

#include <optional>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}
namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Tovrin::Module::CatAcquire {

namespace Architecture {
class CatFace;
}

/// The cat-acquired cut-in: a panel of every cat's portrait slides in, the cats owned before in colour,
/// and each newly acquired one turns from grey to colour and grows. Reached through static entry points;
/// without one in the scene the clear goes on without it.
class CatAcquireSingleton : public Brasko::Core::MonoSingleton<CatAcquireSingleton> {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;

    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::UI::RectTransform> pivot;
    Engine::Ref<Engine::UI::RectTransform> pivotOut;
    Engine::Ref<Engine::UI::RectTransform> pivotIn;
    const Brasko::Data::DefaultTweenConfig* pivotTween = nullptr;
    const Brasko::Module::Audio::Data::AudioRefSO* pivotSfx = nullptr;
    std::vector<Engine::Ref<Architecture::CatFace>> catFaces;

    /// The cut-in's sequence for the newly acquired cats, or none without a singleton.
    static std::optional<::Tween::Sequence> Open(CatFlag catType);
    /// Kills the cut-in and hides it; nothing without a singleton.
    static void Close();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    /// Slides the panel in and then animates the new cats' portraits; tied to the singleton.
    virtual ::Tween::Sequence Show(CatFlag catType);
    virtual void Hide();

private:
    ::Tween::Sequence PortraitSequence(CatFlag catType);

    ::Tween::Sequence seq_;
};

} // namespace Tovrin::Module::CatAcquire
