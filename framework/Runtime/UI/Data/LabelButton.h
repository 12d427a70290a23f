#pragma once

#include "platform/engine/Ref.h"

namespace Engine {
class Reflector;
namespace UI {
class Button;
class Label;
} // namespace UI
} // namespace Engine

namespace Brasko::UI::Data {

/// A button and its caption, paired for scene data.
struct LabelButton {
    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::UI::Button> button;

    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::UI::Data
