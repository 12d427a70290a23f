/*
 * Shows and hides one speech bubble with an animated face. Open goes through Show, which switches
 * the canvas on, picks the skin, sizes the label and starts the typing. Close clears current_ and
 * goes through Hide, which plays the closing animation, fades the bubble and switches the canvas
 * off after the fade. The two share closing_ and closeGeneration_, so that a later open or close
 * outdates a switch-off still waiting.
 */
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"

#include <algorithm>

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/text/Typewriter.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Tooltip {

ENGINE_REGISTER(TooltipSingleton);

namespace {
// The value is not read; the initializer is there to run ResetAtStartup during static
// initialization.
[[maybe_unused]] const bool Reset = TooltipSingleton::ResetAtStartup();
using Tutorial = SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;
} // namespace

void TooltipSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("graphic", graphic);
    r.Field("typewriter", typewriter);
    r.Field("localizedLabel", localizedLabel);
    r.Field("bubble", bubble);
    r.Field("sizeXRange", sizeXRange);
    r.Field("sizeY", sizeY);
    r.Field("openAnim", openAnim);
    r.Field("idleAnim", idleAnim);
    r.Field("closeAnim", closeAnim);
    r.Field("skinNames", skinNames);
}

bool TooltipSingleton::Open(const Architecture::SO_Tooltip* data, bool checkDisabled, Callback) {
    TooltipSingleton* self = nullptr;
    // The order of the checks matters: self and data are both known to be set before data is
    // dereferenced for Show.
    if (!TryGetInstance(self) || !data || !self->Show(*data, checkDisabled))
        return false;
    // Show sets this as well, but it is virtual and an override need not do so.
    self->current_ = data;
    return true;
}

void TooltipSingleton::Close(const Architecture::SO_Tooltip* data) {
    TooltipSingleton* self = nullptr;
    // A late close for a bubble already replaced is ignored: while B shows, Close(A) leaves it up,
    // and Close(nullptr) closes it.
    if (!TryGetInstance(self) || !self->current_ || (data && data != self->current_))
        return;
    // Cleared before Hide, because the canvas switch-off gives up while current_ is set, and
    // without a running fade Hide calls it at once.
    self->current_ = nullptr;
    self->Hide();
}

bool TooltipSingleton::IsActivated() const {
    const Engine::GameObject* c = canvas.Get();
    return c && c->ActiveSelf();
}

void TooltipSingleton::Start() {
    // IsActivated reads the canvas itself, so a canvas saved switched on would make the first Show
    // skip the opening animation.
    if (auto* c = canvas.Get())
        c->SetActive(false);
    current_ = nullptr;
}

bool TooltipSingleton::Show(const Architecture::SO_Tooltip& data, bool checkDisabled) {
    if (checkDisabled) {
        // This check also records the name, so it comes before any change of state: a refused
        // bubble leaves the one now showing as it was.
        Tutorial* tutorial = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<Tutorial>();
        if (tutorial && tutorial->CheckTutorialDisabledAndSet(data.Name()))
            return false;
    }
    current_ = &data;
    Skeletal::AnimationState* face = graphic ? graphic->GetAnimationState() : nullptr;
    // A bubble that replaces another one on an open canvas changes text and skin without replaying
    // the opening animation.
    if (!IsActivated()) {
        if (auto* c = canvas.Get())
            c->SetActive(true);
        if (face && !openAnim.empty()) {
            // The opening plays once; idle is queued behind it on the same track and loops there
            // until Hide sets the closing animation.
            face->SetAnimation(0, openAnim, false);
            if (!idleAnim.empty())
                face->AddAnimation(0, idleAnim, true, 0.0f);
        }
    }
    // A negative face type would become a huge index in this cast, so the one range check below
    // rejects it too.
    const auto faceIndex = static_cast<std::size_t>(data.faceType);
    // The slots return to their setup pose only after the new skin was accepted, so that they take
    // up its attachments. A face type beyond the list keeps the current skin.
    if (graphic && faceIndex < skinNames.size() && graphic->SetSkin(skinNames[faceIndex]))
        if (auto* skeleton = graphic->GetSkeleton())
            skeleton->SetSlotsToSetupPose();
    if (auto* b = bubble.Get()) {
        b->GetGameObject()->SetActive(true);
        // Opened during the closing fade: the fade is turned back so it never switches the new bubble off.
        if (closing_)
            b->FadeIn(false);
    }
    // Both lines call off a pending close. The flag alone would not do: if a first open makes the
    // generation 1, a close 2, a reopening 3 and a second close 4, closing_ is true again, and
    // only the number tells the callback holding 2 that it is outdated.
    closing_ = false;
    ++closeGeneration_;
    std::string text;
    if (auto* label = localizedLabel.Get()) {
        text = label->ChangeKey(data.textKey);
        if (Engine::UI::Label* l = label->Label()) {
            // The width follows the text within sizeXRange: with the default 200 to 600, a
            // preferred width of 90 gives 200, 350 stays, and 900 gives 600. The range's x must
            // not exceed its y, or std::clamp is undefined.
            const float width = std::clamp(l->GetPreferredValues(text).x, sizeXRange.x, sizeXRange.y);
            if (auto* rt = l->GetComponent<Engine::UI::RectTransform>())
                rt->SetSizeDelta({width, sizeY});
        }
    }
    if (auto* tw = typewriter.Get()) {
        tw->ShowText(text);
        tw->StartTyping();
    }
    if (data.voiceRef)
        data.voiceRef->PlayOneShot();
    return true;
}

void TooltipSingleton::Hide() {
    if (!IsActivated())
        return;
    if (Skeletal::AnimationState* face = graphic ? graphic->GetAnimationState() : nullptr;
        face && !closeAnim.empty())
        face->SetAnimation(0, closeAnim, false);
    // A bubble opened during the fade wins: the canvas goes only if nothing shows when the fade ends.
    const int generation = ++closeGeneration_;
    const auto hideCanvas = Engine::BindLambda(this, [generation](TooltipSingleton* self) {
        if (self->current_ || !self->closing_ || self->closeGeneration_ != generation)
            return;
        self->closing_ = false;
        if (auto* c = self->canvas.Get())
            c->SetActive(false);
    });
    Brasko::Effect::SimpleFadeEffect* b = bubble.Get();
    const ::Tween::Tween fade = b ? b->FadeOut(true) : ::Tween::Tween();
    // Must be set before hideCanvas can run, since that does nothing while closing_ is false.
    closing_ = true;
    // With no fade running there is nothing to wait for, so the canvas goes at once.
    if (!fade.IsActive()) {
        hideCanvas();
        return;
    }
    // Its own step after the fade: the fade's completion is the effect's, which switches the bubble off.
    ::Tween::Sequence::Create().AppendInterval(fade.Delay() + fade.Duration()).AppendCallback(hideCanvas);
}

} // namespace Tovrin::Module::Tooltip
