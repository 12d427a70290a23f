#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Brasko::Tween::Effect {
class SimpleMoveEffect_WithPos;
}
namespace Brasko::Module::UI::Toggle {
class ToggleBtnGroup;
}
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}
namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}

namespace Tovrin::Core::DuredeHouse::Cam {
class HouseCameraHandler;
}
namespace Tovrin::Core::DuredeHouse::Furniture {
class FurnitureHandler;
}

namespace Tovrin::Core::DuredeHouse::Craft {

namespace Scriptable {
class SO_FurnitureData;
}
namespace SubComp {
class CraftCartoon;
class CraftDialogue;
class CraftEarnPopup;
} // namespace SubComp

class FurnitureButton;

/// The craft menu: lists the pieces of the chosen tab in their states, previews the focused piece in the
/// house with the camera on it, places and unplaces crafted pieces in the scene and the house save, and
/// runs a craft from its cut-scene to its reward hearts.
class CraftSystem : public Engine::Behaviour {
public:
    using State = Enum::FurnitureState;
    using Data = Scriptable::SO_FurnitureData;

    /// The craft's own pause flag (not the popups'): set while a craft runs.
    Shared::BoolVariable* isPaused = nullptr;
    Shared::BoolVariable* isCraftMenuOpen = nullptr;
    std::vector<Engine::Ref<Brasko::Tween::Effect::SimpleMoveEffect_WithPos>> moves;
    Engine::Ref<Engine::GameObject> craftMenu;
    Engine::Ref<Brasko::Module::UI::Toggle::ToggleBtnGroup> categoryGroup;
    Engine::Ref<Cam::HouseCameraHandler> cameraHandler;
    float zoomAmount = 6.0f;
    Engine::Vector3 camMoveOffset;
    float energyRange = 0.0f;
    int energyCount = 0;
    Engine::Vector2 energyDelay;
    Engine::Ref<SubComp::CraftCartoon> cartoon;
    Engine::Ref<SubComp::CraftDialogue> dialogue;
    Engine::Ref<SubComp::CraftEarnPopup> earnPopup;
    std::vector<const Data*> furnitureDataList;
    Engine::Ref<FurnitureButton> furnitureBtnTemplate;
    Engine::Ref<Engine::Transform> furnitureBtnParent;
    std::vector<Engine::Ref<Furniture::FurnitureHandler>> furnitureHandlers;
    std::vector<Engine::Ref<FurnitureButton>> furnitureBtnInstanceList;
    Engine::Ref<FurnitureButton> currentFocused;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* placedSfx = nullptr;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* unplacedSfx = nullptr;
    const Tovrin::Module::Dialogue::Architecture::DialogueSO* onCraftClick = nullptr;

    void OnClickOpen();
    void OnClickClose();
    void OnCategoryChanged(int index);
    void TogglePreview(FurnitureButton* btn, bool enable);
    void PlaceFurniture(FurnitureButton* currBtn, State targetState);
    void StartCraft(FurnitureButton* btn);
    /// Hearts around the entry, each worth one hint energy when it reaches the bar.
    void RewardHearts(FurnitureButton* btn);
    /// Gives the reward hearts of the third entry (for trying the hearts out).
    void Test();

    /// The first scene handler of the piece, or none.
    Furniture::FurnitureHandler* HandlerOf(const Data* data) const;
    /// Starts or ends the piece's preview; the handler that shows it, or none.
    Furniture::FurnitureHandler* Internal_TogglePreview(FurnitureButton* btn, bool enable);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenCraftMenu();
    void SelectFirstEntry();
    void CompleteEntryAnims();
    FurnitureButton* EntryAt(std::size_t index);
    void StoreState(const Data* data, State state);
    void MoveCameraTo(Furniture::FurnitureHandler* handler);
    void CraftSteps(Engine::Ref<FurnitureButton> btn);
};

} // namespace Tovrin::Core::DuredeHouse::Craft
