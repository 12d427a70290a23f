#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Cartoon {

ENGINE_REGISTER(CartoonSingleton);

namespace {
[[maybe_unused]] const bool Reset = CartoonSingleton::ResetAtStartup();
}

void CartoonSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
}

void CartoonSingleton::Open(const Architecture::SO_Cartoon* cartoonData, Callback onClosed) {
    CartoonSingleton* self = nullptr;
    if (!TryGetInstance(self) || !cartoonData)
        return;
    self->onClosed_ = std::move(onClosed);
    if (!self->Play(*cartoonData))
        self->onClosed_ = nullptr;
}

void CartoonSingleton::Close() {
    CartoonSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return;
    self->isActivated_ = false;
    self->onClosed_ = nullptr;
    self->Hide();
}

bool CartoonSingleton::IsActivated() {
    CartoonSingleton* self = nullptr;
    return TryGetInstance(self) && self->isActivated_;
}

bool CartoonSingleton::Play(const Architecture::SO_Cartoon&) {
    return false;
}

void CartoonSingleton::Hide() {}

void CartoonSingleton::Finish() {
    Callback done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done)
        done();
}

} // namespace Tovrin::Module::Cartoon
