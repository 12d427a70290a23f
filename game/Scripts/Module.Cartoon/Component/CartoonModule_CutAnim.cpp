/*
 * Plays a cartoon's cuts as skeletal animation with narration. Initialize makes a copy of the
 * cartoon's skeleton under the holder and listens to its events; PlayNextCut then drives the
 * tracks of that copy and starts the cut's line, while named events fired by the animations
 * trigger sounds. The copy, its animation state and the subscription last until OnDisable, and the
 * next Initialize builds them anew.
 */
#include "game/Scripts/Module.Cartoon/Component/CartoonModule_CutAnim.h"

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Cartoon::Component {

ENGINE_REGISTER(CartoonModule_CutAnim);

namespace {
using Brasko::Skeletal::Architecture::SkeletalAnimMethod;
}

void CartoonModule_CutAnim::Reflect(Engine::Reflector& r) {
    CartoonModuleBase_Typewriter::Reflect(r);
    r.Field("skeletalHolder", skeletalHolder);
}

void CartoonModule_CutAnim::Initialize(const Architecture::SO_Cartoon& cartoon) {
    CartoonModuleBase_Typewriter::Initialize(cartoon);
    const Skeletal::SkeletonGraphic* original = cartoon.skeletonGraphic.Get();
    // A cartoon without a skeleton still narrates: the base part is already set up, and _animState
    // stays null, so PlayNextCut leaves out the animations alone.
    if (!original)
        return;
    Skeletal::SkeletonGraphic* copy = Engine::Instantiate(original, skeletalHolder.Get());
    if (!copy)
        return;
    copy->GetGameObject()->SetActive(true);
    // Clicks pass through the panels to the cut-scene's click area.
    copy->SetRaycastTarget(false);
    skeletonGraphic = copy;
    _animState = copy->GetAnimationState();
    if (_animState)
        eventListener_ = _animState->AddEventListener(
            *this, [this](Skeletal::TrackEntry& e, const Skeletal::Event& ev) { OnSkeletalEvent(e, ev); });
}

void CartoonModule_CutAnim::PlayNextCut(int index) {
    if (!currCartoon || index < 0 || index >= static_cast<int>(currCartoon->cutGroups.size()))
        return;
    const auto& group = currCartoon->cutGroups[static_cast<std::size_t>(index)];
    if (_animState && skeletonGraphic) {
        // The camera goes on track 0 before the panels, so a panel entry that also names track 0
        // acts after it and on the same track.
        if (group.camAnim)
            _animState->SetAnimation(0, group.camAnim->AnimationName(), false);
        for (const auto& anim : group.cutAnims) {
            // A missing reference gives an empty name, which Set and Add skip, leaving their track
            // as it was.
            const std::string name = anim.animRef ? anim.animRef->AnimationName() : std::string();
            switch (anim.method) {
            case SkeletalAnimMethod::Set:
                if (!name.empty())
                    _animState->SetAnimation(anim.trackId, name, anim.loop);
                break;
            case SkeletalAnimMethod::Add:
                if (!name.empty())
                    _animState->AddAnimation(anim.trackId, name, anim.loop, anim.delay);
                break;
            default:
                // Any method other than Set and Add empties the track, and this needs no animation
                // name.
                _animState->ClearTrack(anim.trackId);
                break;
            }
        }
    }
    PlayNarration(group.narrationKey);
}

void CartoonModule_CutAnim::OnSkeletalEvent(Skeletal::TrackEntry&, const Skeletal::Event& event) {
    if (!currCartoon)
        return;
    // The loop does not stop at the first match, so several entries with the same name sound
    // together.
    for (const auto& sfx : currCartoon->sfxGroups)
        if (sfx.name == event.Name() && sfx.sfx)
            sfx.sfx->PlayOneShot();
}

void CartoonModule_CutAnim::OnDisable() {
    CartoonModuleBase_Typewriter::OnDisable();
    // The subscription goes before the copy is destroyed, so no event from it can reach the
    // module; _animState came from that copy and must not outlive it.
    eventListener_ = {};
    if (auto* copy = skeletonGraphic.Get())
        Engine::Destroy(copy->GetGameObject());
    skeletonGraphic = nullptr;
    _animState = nullptr;
}

} // namespace Tovrin::Module::Cartoon::Component
