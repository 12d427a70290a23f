/*
 * Hands the four margins to the reflector by name; the struct has no base whose fields must go
 * first.
 */
#include "framework/Runtime/Module.UI.SafeArea/Architecture/CustomSafeArea.h"

#include "platform/engine/Reflector.h"

namespace Brasko::Module::UI::SafeArea::Architecture {

void CustomSafeArea::Reflect(Engine::Reflector& r) {
    r.Field("up", up);
    r.Field("down", down);
    r.Field("left", left);
    r.Field("right", right);
}

} // namespace Brasko::Module::UI::SafeArea::Architecture
