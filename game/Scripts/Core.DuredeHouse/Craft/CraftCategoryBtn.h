#pragma once

#include "framework/Runtime/Module.UI.Toggle/ToggleBtn.h"
#include "platform/engine/Math/Color.h"
#include "platform/tween/Sequence.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI
namespace Brasko::Data {
class EasePairTweenConfig;
}

namespace Tovrin::Core::DuredeHouse::Craft {

/// A craft-menu tab: the chosen one stands up in full colour, the others sink and turn grey.
class CraftCategoryBtn : public Brasko::Module::UI::Toggle::ToggleBtn {
public:
    Engine::Ref<Engine::UI::RectTransform> rt;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::Label> label;
    float disabledHeight = -4.0f;
    Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    const Brasko::Data::EasePairTweenConfig* posConfig = nullptr;
    const Brasko::Data::EasePairTweenConfig* colorConfig = nullptr;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnToggleStateChanged(bool isOn) override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::Craft
