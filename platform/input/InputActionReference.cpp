#include "platform/input/InputActionReference.h"

#include "platform/engine/Reflector.h"
#include "platform/input/InputActionAsset.h"

namespace Engine {

InputAction* InputActionReference::Action() const {
    return actions ? actions->FindAction(action) : nullptr;
}

void InputActionReference::Reflect(Reflector& r) {
    r.Field("actions", actions);
    r.Field("action", action);
    // A reference to an action that does not exist is a content error, found when the content loads.
    if (r.IsReading() && actions && !Action())
        r.Context().Fail("the input asset \"" + actions->Path() + "\" has no action \"" + action + "\"");
}

} // namespace Engine
