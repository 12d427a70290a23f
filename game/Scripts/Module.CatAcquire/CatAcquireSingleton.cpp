/*
 * Shows the panel of cat portraits and animates the newly acquired ones. Open builds one sequence
 * through Show: the panel slides from pivotIn to pivotOut, and then PortraitSequence sets every
 * portrait's look and plays the new ones. seq_ holds the current run so that a further Open or a
 * Close can kill it. The end of the sequence does not hide the canvas; that takes a call to Close.
 */
#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.CatAcquire/Architecture/CatFace.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::CatAcquire {

ENGINE_REGISTER(CatAcquireSingleton);

namespace {
// The initialiser is there for its call: ResetAtStartup runs during static initialisation, and the
// value itself is not read.
[[maybe_unused]] const bool Reset = CatAcquireSingleton::ResetAtStartup();
}

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using SaveLoad::SaveDataHolder::SaveDataHolder_House;

void CatAcquireSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("pivot", pivot);
    r.Field("pivotOut", pivotOut);
    r.Field("pivotIn", pivotIn);
    r.Field("pivotTween", pivotTween);
    r.Field("pivotSfx", pivotSfx);
    r.Field("catFaces", catFaces);
}

std::optional<::Tween::Sequence> CatAcquireSingleton::Open(CatFlag catType) {
    CatAcquireSingleton* self = nullptr;
    // Without an instance the caller gets nullopt and has no sequence to wait for.
    if (!TryGetInstance(self))
        return std::nullopt;
    // The old run is killed before Show builds the next, so two sequences never move the same
    // panel.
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

void CatAcquireSingleton::Start() {
    if (canvas)
        canvas->SetActive(false);
}

::Tween::Sequence CatAcquireSingleton::Show(CatFlag catType) {
    // Put back to the start on each showing, because the previous run may have left the panel at
    // pivotOut or partway.
    if (pivot && pivotIn)
        pivot->SetAnchoredPosition(pivotIn->AnchoredPosition());
    if (canvas)
        canvas->SetActive(true);
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    const auto* sfx = pivotSfx;
    seq.InsertCallback(0.0f, [sfx] {
        if (sfx)
            sfx->PlayOneShot();
    });
    if (pivot && pivotOut) {
        // Without a tween config the slide takes no time, and the portraits follow at once.
        const float duration = pivotTween ? pivotTween->duration : 0.0f;
        seq.Append(::Tween::AnchorPos(pivot.Get(), pivotOut->AnchoredPosition(), duration)
                       .SetEase(pivotTween ? pivotTween->ease : ::Tween::Ease::Linear));
    }
    seq.Append(PortraitSequence(catType));
    return seq;
}

::Tween::Sequence CatAcquireSingleton::PortraitSequence(CatFlag catType) {
    auto* house = Saves::Get<SaveDataHolder_House>();
    auto portraits = ::Tween::Sequence::Create();
    for (std::size_t i = 0; i < catFaces.size(); ++i) {
        Architecture::CatFace* face = catFaces[i].Get();
        if (!face)
            continue;
        // catType may combine several flags: with 5 (1 and 4), a portrait of type 4 is new and one
        // of type 2 is not.
        const bool isNew = (face->Type() & catType) != CatFlag::None;
        // A new cat counts as not owned even if the save already has it, so its portrait starts
        // grey. Without save data no portrait counts as owned.
        const bool ownedBefore = house && house->IsCatEarned(face->Type()) && !isNew;
        // Must come before PlayEarnAnimation, which copies the material set here and grows from
        // the scale set here. The portrait at index 3 starts at 0.3 seconds, even if it is the
        // only new one.
        face->Initialize(ownedBefore);
        // The delay follows the portrait's place in the panel, not its rank among the new cats.
        if (isNew)
            portraits.Insert(0.1f * static_cast<float>(i), face->PlayEarnAnimation());
    }
    return portraits;
}

void CatAcquireSingleton::Hide() {
    if (canvas)
        canvas->SetActive(false);
}

} // namespace Tovrin::Module::CatAcquire
