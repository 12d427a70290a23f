#pragma once

#include "game/Scripts/Core.DuredeHouse/PostDecorator/Base/HousePostDecorator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class GameObject;
}
namespace Shared {
template <class... Args> class Event;
}
namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}
namespace Tovrin::Module::Tooltip::Architecture {
class SO_Tooltip;
}
namespace Tovrin::SharedVariables {
class HouseReturnTypeVariable;
}

namespace Tovrin::Core::DuredeHouse::PostDecorator {

/// The return tips: the first one, then the second, each once per save, from a level on; not when the
/// level's clear sent the player here, and only after mission select has closed.
class PostDeco_DialogueTip : public Base::HousePostDecorator {
public:
    void OnPostHouseEnter(const Puzzle::Data::SO_LevelData* level) override;
    void OnMissionSelectPopupClosed();
    void Reflect(Engine::Reflector& r) override;

    Shared::Event<>* onMissionSelectPopupClosed = nullptr;
    Engine::Ref<Engine::GameObject> missionSelectPopup;
    const Puzzle::Data::SO_LevelData* currMaxLevel = nullptr;
    const SharedVariables::HouseReturnTypeVariable* houseReturnType = nullptr;
    const Puzzle::Data::SO_LevelData* minLevel = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* onFirstReturnDlg = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* onReturnAgainDlg = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription closed_;
};

/// A guide bubble on the entry with one level as the furthest.
class PostDeco_Tooltip : public Base::HousePostDecorator {
public:
    void OnPostHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) override;
    void Reflect(Engine::Reflector& r) override;

    const Puzzle::Data::SO_LevelData* targetLevel = nullptr;
    const Module::Tooltip::Architecture::SO_Tooltip* tooltip = nullptr;
};

} // namespace Tovrin::Core::DuredeHouse::PostDecorator
