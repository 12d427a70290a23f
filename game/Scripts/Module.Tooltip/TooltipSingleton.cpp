#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip {

ENGINE_REGISTER(TooltipSingleton);

namespace {
[[maybe_unused]] const bool Reset = TooltipSingleton::ResetAtStartup();
}

void TooltipSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
}

bool TooltipSingleton::Open(const Architecture::SO_Tooltip* data, bool checkDisabled, Callback) {
    TooltipSingleton* self = nullptr;
    if (!TryGetInstance(self) || !data || !self->Show(*data, checkDisabled))
        return false;
    self->current_ = data;
    return true;
}

void TooltipSingleton::Close(const Architecture::SO_Tooltip* data) {
    TooltipSingleton* self = nullptr;
    if (!TryGetInstance(self) || !self->current_ || (data && data != self->current_))
        return;
    self->current_ = nullptr;
    self->Hide();
}

bool TooltipSingleton::Show(const Architecture::SO_Tooltip&, bool) {
    return true;
}

} // namespace Tovrin::Module::Tooltip
