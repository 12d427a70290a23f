#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::CatAcquire {

ENGINE_REGISTER(CatAcquireSingleton);

namespace {
[[maybe_unused]] const bool Reset = CatAcquireSingleton::ResetAtStartup();
}

void CatAcquireSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
}

std::optional<::Tween::Sequence> CatAcquireSingleton::Open(CatFlag catType) {
    CatAcquireSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return std::nullopt;
    self->seq_.Kill();
    self->seq_ = self->Show(catType);
    return self->seq_;
}

void CatAcquireSingleton::Close() {
    CatAcquireSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return;
    self->seq_.Kill();
    self->Hide();
}

::Tween::Sequence CatAcquireSingleton::Show(CatFlag) {
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    return seq;
}

} // namespace Tovrin::Module::CatAcquire
