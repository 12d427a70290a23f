#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "platform/tasks/Task.h"

namespace Engine::UI {
class ScrollRect;
}
namespace Tovrin::Module::SaveLoad::SaveDataHolder {
class SaveDataHolder_Level;
}

namespace Tovrin::Core::DuredeHouse::Mission {

class MissionBubble;

/// The mission map: rebuilt from the saves on every opening, with the current level selected and
/// scrolled into the middle.
class MissionBubbleHandler : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<MissionBubble>> missionBubbles;
    Engine::Ref<MissionBubble> currBubble;
    Shared::BoolVariable* isEnabled = nullptr;
    Shared::VoidEvent* onClosed = nullptr;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;

    /// The availability limit: the next level's main-list index, or past every main level once the
    /// ending is next.
    static int NextLevelIndex(const Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level& levels);

    /// Scrolls to the current bubble one frame later, once the layout has placed it.
    void DelayedFocus();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tasks::Task<void> FocusNextFrame();
};

} // namespace Tovrin::Core::DuredeHouse::Mission
