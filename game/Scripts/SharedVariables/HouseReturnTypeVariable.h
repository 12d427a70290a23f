#pragma once

#include "game/Scripts/Core.DuredeHouse/Architecture/HouseReturnType.h"
#include "platform/shared/Variable.h"

namespace Tovrin::SharedVariables {

/// The shared house-return variable: the level's clear and the settings popup set it before loading the
/// house, which reads it on entry.
class HouseReturnTypeVariable : public Shared::Variable<Core::DuredeHouse::Architecture::HouseReturnType> {
public:
    /// True exactly when the held value is `other`; a set to the same value changes nothing.
    bool ValueEquals(const Core::DuredeHouse::Architecture::HouseReturnType& other) const override;
};

} // namespace Tovrin::SharedVariables
