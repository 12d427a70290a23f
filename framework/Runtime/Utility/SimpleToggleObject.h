#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Utility {

/// Shows one of two objects: `onObj` in mode On, `offObj` in mode Off.
class SimpleToggleObject : public Engine::Behaviour {
public:
    enum class Mode : int { On = 0, Off = 1 };

    Engine::Ref<Engine::GameObject> onObj;
    Engine::Ref<Engine::GameObject> offObj;
    Mode startMode = Mode::On;
    Mode current = Mode::On;

    void Set(Mode mode);
    void Toggle();
    void Toggle(bool on);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override { Set(startMode); }
};

} // namespace Brasko::Utility
