#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::UI::Toggle {

class ToggleBtn;

/// Radio-style buttons among its children: exactly one is on once initialised; switching raises the
/// index, the button's id and the button, in that order.
class ToggleBtnGroup : public Engine::Behaviour {
public:
    bool initOnStart = true;
    int initialIndex = 0;
    Engine::Event<int> onToggle;
    Engine::Event<int> onToggleId;
    Engine::Event<ToggleBtn*> onToggleObject;

    int CurrIndex() const { return currIndex_; }
    ToggleBtn* CurrToggle() const { return currToggle.Get(); }
    /// The buttons in hierarchy order; empty before they are collected.
    std::vector<Engine::Ref<ToggleBtn>> Toggles() const {
        return toggles.value_or(std::vector<Engine::Ref<ToggleBtn>>{});
    }

    /// Switches `index` on (the first button when out of range) without raising an event.
    void Initialize(int index);
    void Refresh();
    void Toggle(ToggleBtn* target);
    void ToggleIndex(int delta);
    void ToggleLeft() { ToggleIndex(-1); }
    void ToggleRight() { ToggleIndex(1); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Collect();
    int Count() const { return toggles ? static_cast<int>(toggles->size()) : 0; }

    int currIndex_ = 0;
    Engine::Ref<ToggleBtn> currToggle;
    std::optional<std::vector<Engine::Ref<ToggleBtn>>> toggles;
};

} // namespace Brasko::Module::UI::Toggle
