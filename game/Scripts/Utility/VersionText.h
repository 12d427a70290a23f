#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Label;
}

namespace Tovrin::Utility {

/// Shows the build's version on the label beside it, as "p1.0.3".
class VersionText : public Engine::Behaviour {
public:
    std::string version;
    std::string devStr;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> _target;
};

} // namespace Tovrin::Utility
