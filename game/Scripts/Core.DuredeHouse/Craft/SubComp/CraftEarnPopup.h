#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"

namespace Engine::UI {
class Image;
}

namespace Tovrin::Core::DuredeHouse::Craft {
class CraftSystem;
class FurnitureButton;
} // namespace Tovrin::Core::DuredeHouse::Craft

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

/// The crafted popup: shows the new piece and offers to place it now or keep it for later.
class CraftEarnPopup : public Engine::Behaviour {
public:
    Shared::BoolVariable* isPaused = nullptr;
    Engine::Ref<CraftSystem> system;
    Engine::Ref<Engine::UI::Image> furnitureImg;

    void Open(FurnitureButton* btn, std::function<void()> onClose);
    /// Place now (true) or keep the piece unplaced (false).
    void OnClickBtn(bool ok);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnDisable() override;

private:
    Engine::Ref<FurnitureButton> _btn;
    std::function<void()> _action;
};

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp
