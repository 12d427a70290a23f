/*
 * Switches its object off from within Awake, whatever state the scene data gave it.
 */
#include "framework/Runtime/Utility/AutoDisableOnAwake.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(AutoDisableOnAwake);

void AutoDisableOnAwake::Awake() {
    GetGameObject()->SetActive(false);
}

} // namespace Brasko::Utility
