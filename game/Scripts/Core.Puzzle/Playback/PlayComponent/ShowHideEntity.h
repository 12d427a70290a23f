#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// Shows `target` exactly while a shared flag is false; the flag starts at `initValue` when this wakes.
class ShowHideEntity : public Engine::Behaviour {
public:
    Shared::BoolVariable* hideVar = nullptr;
    Engine::Ref<Engine::GameObject> target;
    bool initValue = false;

    void OnHide(bool hide);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription hideSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
