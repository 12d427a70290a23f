/*
 * Registers the caption and button references under the names by which scene data fills them.
 */
#include "framework/Runtime/UI/Data/LabelButton.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Brasko::UI::Data {

void LabelButton::Reflect(Engine::Reflector& r) {
    r.Field("label", label);
    r.Field("button", button);
}

} // namespace Brasko::UI::Data
