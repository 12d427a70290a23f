#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Label;
}
namespace Brasko::Module::Localization::Architecture {
class LocaleSO;
}

namespace Brasko::Module::Localization::_Test {

/// Development aid: logs the label's font materials and which one is in use.
class Test_LabelFontAsset : public Engine::Behaviour {
public:
    const Architecture::LocaleSO* locale = nullptr;
    Engine::Ref<Engine::UI::Label> text;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
};

} // namespace Brasko::Module::Localization::_Test
