/*
 * Shows or removes the dialogue's full-screen picture and the dim layer with it. Initialize sets
 * the hidden state at once, while SetCG hands back a sequence that makes the change as it runs.
 */
#include "game/Scripts/Module.Dialogue/Component/DialogueCGHandler.h"

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace Tovrin::Module::Dialogue::Component {

ENGINE_REGISTER(DialogueCGHandler);

void DialogueCGHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cgImage", cgImage);
    r.Field("dim", dim);
    r.Field("cg", cg);
}

void DialogueCGHandler::Initialize() {
    if (auto* d = dim.Get())
        d->GetGameObject()->SetActive(false);
    if (auto* c = cg.Get())
        c->GetGameObject()->SetActive(false);
    if (auto* image = cgImage.Get())
        image->SetSprite(nullptr);
}

::Tween::Sequence DialogueCGHandler::SetCG(const Engine::Sprite* sprite) {
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    if (sprite) {
        // The swap waits for the sequence to run. The sprite is set before the objects are
        // activated, so the earlier picture does not appear first.
        seq.AppendCallback(Engine::BindLambda(this, [sprite](DialogueCGHandler* self) {
            if (auto* image = self->cgImage.Get())
                image->SetSprite(sprite);
            if (auto* c = self->cg.Get())
                c->GetGameObject()->SetActive(true);
            if (auto* d = self->dim.Get())
                d->GetGameObject()->SetActive(true);
        }));
        return seq;
    }
    // Layers that are already hidden are left out, so with no picture up the returned sequence is
    // empty.
    if (auto* d = dim.Get(); d && d->GetGameObject()->ActiveInHierarchy())
        seq.Join(d->FadeOut(false));
    if (auto* c = cg.Get(); c && c->GetGameObject()->ActiveInHierarchy())
        seq.Join(c->FadeOut(true));
    return seq;
}

} // namespace Tovrin::Module::Dialogue::Component
