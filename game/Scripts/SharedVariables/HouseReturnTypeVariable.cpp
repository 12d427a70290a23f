/*
 * Compares the held house-return value with a candidate through operator ==, which thereby decides
 * what counts as a change.
 */
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::SharedVariables {

ENGINE_REGISTER(HouseReturnTypeVariable);

bool HouseReturnTypeVariable::ValueEquals(
    const Core::DuredeHouse::Architecture::HouseReturnType& other) const {
    return Value() == other;
}

} // namespace Tovrin::SharedVariables
