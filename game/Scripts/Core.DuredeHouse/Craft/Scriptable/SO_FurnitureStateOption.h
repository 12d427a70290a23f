#pragma once

#include <string>

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/SerializableDictionary.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

/// The look of one state of a craft-menu entry. It stands outside its asset class so that it is complete
/// where the asset's table of looks needs to make one (a nested type with member defaults is not, for clang).
struct FurnitureStateLook {
    /// Rank of the state in the list, higher first.
    int sortingOrder = 0;
    Engine::Color outlineColor = Engine::Color::White();
    Engine::Color upperColor = Engine::Color::White();
    Engine::Color midlineColor = Engine::Color::White();
    Engine::Color lowerColor = Engine::Color::White();
    Engine::Color stateTextColor = Engine::Color::White();
    float alpha = 1.0f;
    bool checkmarkEnabled = false;
    std::string stateKey;

    void Reflect(Engine::Reflector& r);
};

/// How a craft-menu entry looks in each state of its piece, and what the craft confirmation asks.
class SO_FurnitureStateOption : public Engine::Asset {
public:
    using Data = FurnitureStateLook;

    Engine::SerializableDictionary<Enum::FurnitureState, Data> option;
    Brasko::Module::UI::Popup::Data::ModalOpenOption craftModalOpenOption;

    const Engine::SerializableDictionary<Enum::FurnitureState, Data>& Option() const { return option; }
    /// The look of `state`; a state without one in the data looks like the defaults.
    const Data& LookOf(Enum::FurnitureState state) const;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
