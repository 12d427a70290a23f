#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue {

ENGINE_REGISTER(DialogueSingleton);

namespace {
[[maybe_unused]] const bool Reset = DialogueSingleton::ResetAtStartup();
}

void DialogueSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
}

void DialogueSingleton::Open(const Architecture::DialogueSO* dialogueData, Callback onClosed,
                             bool allowSkip) {
    DialogueSingleton* self = nullptr;
    if (!TryGetInstance(self) || !dialogueData || dialogueData->Scripts().empty())
        return;
    self->onClosed_ = std::move(onClosed);
    self->Play(*dialogueData, allowSkip);
}

bool DialogueSingleton::IsActivated() {
    DialogueSingleton* self = nullptr;
    return TryGetInstance(self) && self->isActivated_;
}

void DialogueSingleton::Play(const Architecture::DialogueSO&, bool) {}

void DialogueSingleton::Finish() {
    isActivated_ = false;
    // Dropped before the call, so a callback that opens the next dialogue keeps its own.
    Callback done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done)
        done();
}

} // namespace Tovrin::Module::Dialogue
