#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}

namespace Tovrin::Core::DuredeHouse::Epilogue {

/// Stages the ending in the house: the sky, a camera pan, the epilogue dialogue, a thank-you screen,
/// then a scene reload.
class EpilogueHandler : public Engine::Behaviour {
public:
    void InitEpilogue();
    /// The timed part, for the caller to append to its own sequence.
    ::Tween::Sequence PlayEpilogue();

    void Reflect(Engine::Reflector& r) override;

    Shared::BoolVariable* isLocked = nullptr;
    Engine::Ref<Engine::Transform> camHandle;
    Engine::Ref<Engine::GameObject> skyTemplate;
    Engine::Ref<Engine::GameObject> thankYouCanvasTemplate;
    const Module::Dialogue::Architecture::DialogueSO* epilogueDlg = nullptr;
    Engine::Vector3 camInitPos;
    std::vector<Engine::Ref<Engine::GameObject>> objsToDisable;
    std::vector<Engine::Ref<Engine::GameObject>> objsToEnable;
    std::vector<Engine::Ref<Engine::GameObject>> objsToInstantiate;
    float thankYouDelay = 3.0f;
    std::string reloadScn;
    Engine::Ref<Engine::GameObject> skyInst;
    Engine::Ref<Engine::GameObject> thankYouInst;

private:
    void OnEpilogueClosed();
};

} // namespace Tovrin::Core::DuredeHouse::Epilogue
