/*
 * Runs the epilogue from dialogue to credits. Initialize shows panel 0, opens the dialogue and
 * listens to its index; each positive index asks CartoonSingleton for the next cut, which comes
 * back as PlayNextCut and wipes to another panel. When the dialogue closes, the current panel
 * slides away and the credit roll is created, and the roll's end event ends the cartoon. currRect
 * carries the visible panel between these stages, and OnDisable releases the listeners and the
 * roll.
 */
#include "game/Scripts/Module.Cartoon/Epilogue/CartoonModule_Epilogue.h"

#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.Cartoon/Epilogue/EpilogueCredit.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::Cartoon::Epilogue {

ENGINE_REGISTER(CartoonModule_Epilogue);

namespace {
using Brasko::Data::DefaultTweenConfig;
using Dialogue::DialogueSingleton;

// The fallback is static, so the returned reference stays valid after the call and callers may
// read a config without a null check.
const DefaultTweenConfig& OrDefault(const DefaultTweenConfig* cfg) {
    static const DefaultTweenConfig fallback;
    return cfg ? *cfg : fallback;
}

void PlayOnce(const Brasko::Module::Audio::Data::Base::AudioRefBase* sfx) {
    if (sfx)
        sfx->PlayOneShot();
}
} // namespace

void CartoonModule_Epilogue::Reflect(Engine::Reflector& r) {
    CartoonModuleBase::Reflect(r);
    r.Field("dialogueIndex", dialogueIndex);
    r.Field("rects", rects);
    r.Field("dimWidth", dimWidth);
    r.Field("dims", dims);
    r.Field("dimInConf", dimInConf);
    r.Field("dimOutConf", dimOutConf);
    r.Field("heightTweenConfig", heightTweenConfig);
    r.Field("finalHeight", finalHeight);
    r.Field("creditTemplate", creditTemplate);
    r.Field("onCreditFinished", onCreditFinished);
    r.Field("dimSfx", dimSfx);
    r.Field("necklaceIndex", necklaceIndex);
    r.Field("tomPainSfx", tomPainSfx);
    r.Field("tomPainDuration", tomPainDuration);
    r.Field("necklaceSfx", necklaceSfx);
    r.Field("necklaceDuration", necklaceDuration);
}

void CartoonModule_Epilogue::Initialize(const Architecture::SO_Cartoon& cartoon) {
    GetGameObject()->SetActive(true);
    // Key 0 is the opening panel; PlayNextCut takes only indexes above 0, so it is shown from here
    // alone.
    const Engine::Ref<Engine::UI::RectTransform>* first = rects.Find(0);
    currRect = first ? *first : Engine::Ref<Engine::UI::RectTransform>();
    if (auto* rect = currRect.Get())
        rect->GetGameObject()->SetActive(true);
    // Three things are needed to talk: a dialogue instance, a dialogue on the cartoon, and at
    // least one script in it.
    DialogueSingleton* dialogue = nullptr;
    const bool canTalk = DialogueSingleton::TryGetInstance(dialogue) && cartoon.epilogueDialogue &&
                         !cartoon.epilogueDialogue->Scripts().empty();
    if (canTalk)
        DialogueSingleton::Open(cartoon.epilogueDialogue,
                                Engine::Bind(this, &CartoonModule_Epilogue::OnDialogueClosed), false);
    if (dialogueIndex)
        indexListener_ =
            dialogueIndex->AddListener(*this, [this](int id, int) { OnDialogueIndexChanged(id); });
    if (onCreditFinished)
        creditListener_ = onCreditFinished->AddListener(*this, [this] { OnCreditEnd(); });
    // Without a dialogue that can play, its callback would never come: the credits follow at once.
    if (!canTalk)
        OnDialogueClosed();
}

void CartoonModule_Epilogue::OnDialogueIndexChanged(int id) {
    CartoonSingleton* cartoon = nullptr;
    // The id serves only as a trigger and is not passed on; ids of 0 and below start no wipe.
    if (id > 0 && CartoonSingleton::TryGetInstance(cartoon))
        cartoon->PlayNextCut();
}

// Moves up to two bars at the same time, the first to x0 and the second to x1. The first bar found
// is appended and the other joined to it, so the step lasts one cfg.duration and not two. Empty
// slots are skipped; with no bar at all, an interval of the same length keeps the later steps on
// time.
void CartoonModule_Epilogue::MoveDims(::Tween::Sequence& seq, float x0, float x1,
                                      const DefaultTweenConfig& cfg) {
    bool first = true;
    for (std::size_t i = 0; i < dims.size() && i < 2; ++i) {
        Engine::UI::RectTransform* dim = dims[i].Get();
        if (!dim)
            continue;
        auto tween = ::Tween::AnchorPosX(dim, i == 0 ? x0 : x1, cfg.duration).SetEase(cfg.ease);
        if (first)
            seq.Append(tween);
        else
            seq.Join(tween);
        first = false;
    }
    if (first)
        seq.AppendInterval(cfg.duration);
}

void CartoonModule_Epilogue::PlayNextCut(int index) {
    // A cut with no panel under its index changes nothing, and the dialogue's delay is left alone
    // too.
    const Engine::Ref<Engine::UI::RectTransform>* found = index > 0 ? rects.Find(index) : nullptr;
    if (!found)
        return;
    const DefaultTweenConfig& in = OrDefault(dimInConf);
    const DefaultTweenConfig& out = OrDefault(dimOutConf);
    const bool necklace = index == necklaceIndex;
    DialogueSingleton* dialogue = nullptr;
    // With in 0.5, out 0.4, tomPainDuration 1 and necklaceDuration 1.5, the necklace cut sets 0.5
    // + 0.8 + 1 + 1.5 = 3.8, and any other cut sets 0.9.
    if (DialogueSingleton::TryGetInstance(dialogue))
        dialogue->scheduledDelay = necklace
                                       ? in.duration + 2 * out.duration + tomPainDuration + necklaceDuration
                                       : in.duration + out.duration;
    // Copied by value because found points into rects, while the callback that uses the panel runs
    // later.
    const Engine::Ref<Engine::UI::RectTransform> next = *found;
    // Not tied to the module: hiding the cut-scene does not stop a wipe under way.
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    seq.AppendInterval(in.delay);
    seq.AppendCallback([sfx = dimSfx] { PlayOnce(sfx); });
    MoveDims(seq, 0.0f, 0.0f, in);
    // The swap waits until both bars have reached 0. The old panel is hidden before the new one is
    // shown, so a cut that names the current panel still leaves it visible.
    seq.AppendCallback(Engine::BindLambda(this, [next](CartoonModule_Epilogue* self) {
        if (auto* old = self->currRect.Get())
            old->GetGameObject()->SetActive(false);
        if (auto* panel = next.Get())
            panel->GetGameObject()->SetActive(true);
        self->currRect = next;
    }));
    // The two cues play while the bars still stand at 0, each followed by its own wait. This path
    // waits out.delay twice, once before the first cue and once before the bars part.
    if (necklace) {
        seq.AppendInterval(out.delay);
        seq.AppendCallback([sfx = tomPainSfx] { PlayOnce(sfx); });
        seq.AppendInterval(tomPainDuration);
        seq.AppendCallback([sfx = necklaceSfx] { PlayOnce(sfx); });
        seq.AppendInterval(necklaceDuration);
    }
    seq.AppendInterval(out.delay);
    // The bars part in opposite directions: with the default width they go to -228 and 228.
    MoveDims(seq, -dimWidth, dimWidth, out);
}

// Reached from the dialogue's callback, or straight from Initialize when no dialogue can play. The
// panel to move is whichever one currRect holds at this moment; without one, DoYPos gives an empty
// sequence and the credits come at once.
void CartoonModule_Epilogue::OnDialogueClosed() {
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    seq.Append(DoYPos(currRect.Get(), heightTweenConfig, finalHeight));
    seq.AppendCallback(Engine::BindLambda(this, [](CartoonModule_Epilogue* self) {
        if (EpilogueCredit* tmpl = self->creditTemplate.Get()) {
            EpilogueCredit* roll = Engine::Instantiate(tmpl, self->GetTransform());
            roll->GetGameObject()->SetActive(true);
            // Kept so that OnDisable can destroy the roll, which this module created.
            self->creditInst = roll;
        }
    }));
}

::Tween::Sequence CartoonModule_Epilogue::DoYPos(Engine::UI::RectTransform* target,
                                                 const DefaultTweenConfig* cfg, float y) {
    const DefaultTweenConfig& c = OrDefault(cfg);
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    if (!target)
        return seq;
    // The callback runs later than this call, so it holds a Ref and checks it again instead of
    // keeping the raw pointer.
    const Engine::Ref<Engine::UI::RectTransform> held(target);
    seq.AppendCallback([held] {
        if (auto* t = held.Get())
            t->GetGameObject()->SetActive(true);
    });
    seq.Append(::Tween::AnchorPosY(target, y, c.duration).SetEase(c.ease));
    return seq;
}

void CartoonModule_Epilogue::OnCreditEnd() {
    CartoonSingleton* cartoon = nullptr;
    if (CartoonSingleton::TryGetInstance(cartoon))
        cartoon->EndCartoon();
}

void CartoonModule_Epilogue::OnDisable() {
    // With both subscriptions dropped first, neither a dialogue index nor the credit event can
    // call into the module during the rest of the teardown.
    indexListener_ = {};
    creditListener_ = {};
    if (auto* roll = creditInst.Get())
        Engine::Destroy(roll->GetGameObject());
    creditInst = nullptr;
    Brasko::Module::UI::Popup::PopupSingleton* popups = nullptr;
    if (Brasko::Module::UI::Popup::PopupSingleton::TryGetInstance(popups))
        popups->CloseLastLayer();
}

} // namespace Tovrin::Module::Cartoon::Epilogue
