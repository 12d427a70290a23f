#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Label;
}

namespace Brasko::Utility {

/// Shows a text and its own object together.
class SimpleLabelObject : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> label;

    void SetActive(const std::string& text);
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Utility
