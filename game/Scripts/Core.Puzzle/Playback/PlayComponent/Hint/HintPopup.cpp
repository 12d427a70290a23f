/*
 * Opens and closes a popup with one tween sequence that toggles the close panel and runs the pop
 * and fade effects side by side. The open state is read from the object's own active flag, which
 * `SetActive` does not write directly.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintPopup.h"

#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

ENGINE_REGISTER(HintPopup);

void HintPopup::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("popEffect", popEffect);
    r.Field("fadeEffect", fadeEffect);
    r.Field("hintClosePanel", hintClosePanel);
    r.Field("hintCloseSfx", hintCloseSfx);
}

void HintPopup::SetActive(bool enable) {
    if (IsActive() == enable)
        return;
    // A request made during the animation is dropped, not queued, so a caller that still wants the
    // change has to ask again.
    if (IsAnimating())
        return;
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    // The panel switches when the sequence starts playing, together with the effects.
    _seq.InsertCallback(0.0f, Engine::BindLambda(this, [enable](HintPopup* self) {
                            if (auto* panel = self->hintClosePanel.Get())
                                panel->SetActive(enable);
                        }));
    if (enable) {
        if (auto* pop = popEffect.Get())
            _seq.Join(pop->EffectIn());
        if (auto* fade = fadeEffect.Get())
            _seq.Join(fade->FadeIn(true));
        return;
    }
    // The sound belongs to closing alone; the opening path has already returned.
    _seq.InsertCallback(0.0f, Engine::BindLambda(this, [](HintPopup* self) {
                            if (self->hintCloseSfx)
                                self->hintCloseSfx->PlayOneShot();
                        }));
    if (auto* pop = popEffect.Get())
        _seq.Join(pop->EffectOut());
    if (auto* fade = fadeEffect.Get())
        _seq.Join(fade->FadeOut(true));
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
