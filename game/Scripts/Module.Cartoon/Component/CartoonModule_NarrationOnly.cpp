/*
 * Plays a cartoon that has text alone: each cut index picks a key from narrationOnlyKeys, and the
 * base class types it. Start adds a per-character listener to the base's list, so the base's
 * OnDestroy releases it with the others.
 */
#include "game/Scripts/Module.Cartoon/Component/CartoonModule_NarrationOnly.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/text/Typewriter.h"

namespace Tovrin::Module::Cartoon::Component {

ENGINE_REGISTER(CartoonModule_NarrationOnly);

void CartoonModule_NarrationOnly::Reflect(Engine::Reflector& r) {
    CartoonModuleBase_Typewriter::Reflect(r);
    r.Field("typewriterSfx", typewriterSfx);
}

void CartoonModule_NarrationOnly::Start() {
    CartoonModuleBase_Typewriter::Start();
    if (Engine::Text::Typewriter* tw = typewriter.Get())
        typewriterListeners_.push_back(
            tw->onCharacterVisible.AddListener(*this, [this](char32_t c) { OnMessage(c); }));
}

// Runs for each character the typewriter reveals; which character it is makes no difference to the
// sound.
void CartoonModule_NarrationOnly::OnMessage(char32_t) {
    if (typewriterSfx)
        typewriterSfx->PlayOneShot();
}

void CartoonModule_NarrationOnly::PlayNextCut(int index) {
    // An index past the last key is ignored, so the previous line stays on screen.
    if (!currCartoon || index < 0 || index >= static_cast<int>(currCartoon->narrationOnlyKeys.size()))
        return;
    PlayNarration(currCartoon->narrationOnlyKeys[static_cast<std::size_t>(index)]);
}

} // namespace Tovrin::Module::Cartoon::Component
