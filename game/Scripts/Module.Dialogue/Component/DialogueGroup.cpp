/*
 * Runs one speaker box through a line of dialogue. StartDialogue dresses the box, plays a slide-in
 * or a move to the front, and lets BeginTyping start the text, voice and picture when that tween
 * completes. From then on the typewriter's events, subscribed in Awake, drive the continue marker,
 * the typing sounds and the inline scene events. Both animations take their sequence from
 * NewSequence and share _seq, so a new animation first completes the one still running.
 */
#include "game/Scripts/Module.Dialogue/Component/DialogueGroup.h"

#include <cctype>
#include <charconv>

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueCGHandler.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroupConfig.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/text/Typewriter.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::Dialogue::Component {

ENGINE_REGISTER(DialogueGroup);

namespace {
using Brasko::Data::EasePairTweenConfigExtension;
using CustomEvent::DialogueEventHandler;

// Encodes one code point as UTF-8, so it can be looked up in the UTF-8 list of silent characters.
// U+00E9 becomes C3 A9, and U+AC00 becomes EA B0 80.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A decimal number, whole text only; 0 for anything else.
float ParseDelay(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars neither throws nor depends on the locale. The end check rejects trailing text:
    // "0.5" gives 0.5, while "0.5s" and an empty text give 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0.0f;
}

// True for "true" in any letter case; everything else, "1" included, is false.
bool ParseBool(const std::string& text) {
    if (text.size() != 4)
        return false;
    // The cast matters because tolower is undefined for negative char values, which non-ASCII
    // bytes can be.
    for (std::size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != "true"[i])
            return false;
    return true;
}
} // namespace

void DialogueGroup::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("config", config);
    r.Field("parentGroup", parentGroup);
    r.Field("typewriterLocalized", typewriterLocalized);
    r.Field("typewriter", typewriter);
    r.Field("images", images);
    r.Field("nameLabel", nameLabel);
    r.Field("nameTag", nameTag);
    r.Field("portraitImg", portraitImg);
    r.Field("indicator", indicator);
    r.Field("flipCheck", flipCheck);
    r.Field("flipCheckString", flipCheckString);
    r.Field("flipPivot", flipPivot);
}

void DialogueGroup::Awake() {
    Engine::Text::Typewriter* tw = typewriter.Get();
    if (!tw)
        return;
    // The subscriptions are kept in typewriterListeners_ until OnDestroy clears them, so they stay
    // in place while the box is switched off and on between lines.
    typewriterListeners_.push_back(tw->onTypingStarted.AddListener(*this, [this] { SetIndicator(false); }));
    typewriterListeners_.push_back(tw->onTextShowed.AddListener(*this, [this] { SetIndicator(true); }));
    typewriterListeners_.push_back(tw->onMessage.AddListener(
        *this, [this](const Engine::Text::TypewriterMessage& m) { OnTypewriterMessage(m); }));
    typewriterListeners_.push_back(
        tw->onCharacterVisible.AddListener(*this, [this](char32_t c) { OnCharacterVisible(c); }));
}

// Also reached when the slide-out deactivates the object. Skipping comes first, so a line cut off
// in mid-typing still fires its inline scene events.
void DialogueGroup::OnDisable() {
    TrySkipDialogue();
    _seq.Kill();
}

void DialogueGroup::OnDestroy() {
    typewriterListeners_.clear();
}

void DialogueGroup::SetIndicator(bool on) {
    if (auto* i = indicator.Get())
        i->SetActive(on);
}

// False means nothing was being typed, so a caller can tell a skip from a request to move on. The
// remaining events are fired before the text is completed.
bool DialogueGroup::TrySkipDialogue() {
    Engine::Text::Typewriter* tw = typewriter.Get();
    if (!tw || !tw->IsTyping())
        return false;
    tw->FireRemainingEvents();
    tw->Skip();
    return true;
}

::Tween::Sequence DialogueGroup::StartDialogue(const DialogueLineResources& res,
                                               const Architecture::Data::ScriptData& script) {
    // Kept beyond this call because PlayAnim_BackFront tints the tag from it later, when the box
    // goes to the back or returns.
    currNameTagColor = res.nameTagColor;
    if (auto* tag = nameTag.Get())
        tag->SetColor(currNameTagColor.enabled);
    currTypewriterSfx = res.typewriterSfx;
    if (auto* portrait = portraitImg.Get()) {
        portrait->SetSprite(res.portrait);
        portrait->SetMaterial(res.portraitMat);
        portrait->GetGameObject()->SetActive(res.portrait != nullptr);
    }
    // A portrait whose name contains flipCheckString faces as drawn; any other is mirrored by a
    // half turn about Y. Without a portrait the pivot keeps its last angle.
    if (flipCheck && res.portrait)
        if (auto* pivot = flipPivot.Get())
            pivot->SetLocalEulerAngles(res.portrait->Name().find(flipCheckString) != std::string::npos
                                           ? Engine::Vector3{0, 0, 0}
                                           : Engine::Vector3{0, 180, 0});
    if (auto* name = nameLabel.Get())
        name->ChangeKey(script.nameKey);
    // The old text is cleared now, since the new one is not typed until the animation ends and the
    // old would otherwise ride along with the box.
    if (auto* tw = typewriter.Get()) {
        tw->StopTyping();
        tw->StopDisappearing();
        tw->ShowText("");
    }
    SetIndicator(false);
    // ActiveSelf is the record of whether the box is shown: an inactive box slides in, an active
    // one comes to the front.
    _seq = GetGameObject()->ActiveSelf() ? PlayAnim_BackFront(true) : PlayAnim_ShowHide(true);
    const AudioRef* voice = res.voice;
    const Engine::Sprite* cgSprite = res.cg;
    // Only the address is kept, so the script must stay alive and in place until the animation
    // completes. The voice and picture pointers are copied out, so res itself may be gone by then.
    const Architecture::Data::ScriptData* line = &script;
    _seq.OnComplete(Engine::BindLambda(
        this, [line, voice, cgSprite](DialogueGroup* self) { self->BeginTyping(*line, voice, cgSprite); }));
    return _seq;
}

// Runs as the completion step of the sequence made in StartDialogue, so text and voice start once
// the box is in place.
void DialogueGroup::BeginTyping(const Architecture::Data::ScriptData& script, const AudioRef* voice,
                                const Engine::Sprite* cgSprite) {
    std::string text;
    if (auto* label = typewriterLocalized.Get())
        text = label->ChangeKey(script.textKey);
    if (auto* tw = typewriter.Get()) {
        tw->ShowText(text);
        tw->StartTyping();
    }
    if (voice)
        voice->Play(false);
    // Called with a null sprite too, which is how a line without a picture fades out the one left
    // by an earlier line. Typing does not wait for the fade.
    if (DialogueGroupConfig* c = config.Get())
        if (auto* cg = c->cgHandler.Get())
            cg->SetCG(cgSprite);
}

::Tween::Sequence DialogueGroup::NewSequence() {
    // Only one tween per box: the earlier one ends first, so its end state and completion step happen.
    if (_seq.IsActive())
        _seq.Complete(true);
    _seq = ::Tween::Sequence::Create();
    return _seq;
}

::Tween::Sequence DialogueGroup::PlayAnim_BackFront(bool enable) {
    if (!GetGameObject()->ActiveSelf())
        return {};
    DialogueGroupConfig* c = config.Get();
    const auto& preset = EasePairTweenConfigExtension::OrDefault(c ? c->backFrontTConfig : nullptr);
    const float duration = preset.duration;
    const ::Tween::Ease ease = preset.GetEase(enable);
    const Engine::Color imageColor =
        enable ? Engine::Color{1, 1, 1, 1} : (c ? c->backColor : Engine::Color{});
    // The tag has its own pair of colours per speaker, whereas the other images go between white
    // and the shared back colour.
    const Engine::Color tagColor = enable ? currNameTagColor.enabled : currNameTagColor.disabled;
    const Engine::Transform* marker = c ? (enable ? c->idlePos.Get() : c->backPos.Get()) : nullptr;
    ::Tween::Sequence seq = NewSequence();
    if (enable)
        seq.AppendCallback(
            Engine::BindLambda(this, [](DialogueGroup* self) { self->GetTransform()->SetAsLastSibling(); }));
    for (const auto& image : images)
        if (auto* i = image.Get())
            seq.Join(::Tween::Tint(i, imageColor, duration).SetEase(ease));
    if (auto* tag = nameTag.Get())
        seq.Join(::Tween::Tint(tag, tagColor, duration).SetEase(ease));
    // Only height and scale follow the marker; x is left alone, so each box keeps its own
    // horizontal place.
    if (marker) {
        seq.Join(::Tween::LocalMoveY(GetTransform(), marker->LocalPosition().y, duration).SetEase(ease));
        seq.Join(::Tween::Scale(GetTransform(), marker->LocalScale(), duration).SetEase(ease));
    } else {
        // With no marker to move to, the interval still gives the sequence a length, so the
        // completion step does not run at once.
        seq.AppendInterval(duration);
    }
    return seq;
}

::Tween::Sequence DialogueGroup::PlayAnim_ShowHide(bool enable) {
    DialogueGroupConfig* c = config.Get();
    const auto& preset = EasePairTweenConfigExtension::OrDefault(c ? c->showHideTConfig : nullptr);
    const float duration = preset.duration;
    const ::Tween::Ease ease = preset.GetEase(enable);
    const Engine::Transform* marker = c ? (enable ? c->idlePos.Get() : c->initPos.Get()) : nullptr;
    ::Tween::Sequence seq = NewSequence();
    // NewSequence has by now completed any running slide-out, whose last step deactivates the
    // object, so the activation has to come after it.
    if (enable) {
        // Placed at its start before the first frame draws it, so it never flashes at its old place.
        GetGameObject()->SetActive(true);
        GetTransform()->SetAsLastSibling();
        if (auto* group = parentGroup.Get())
            group->SetAlpha(0.0f);
        // The box may have been hidden while at the back, so its tint is reset here, and its scale
        // below.
        for (const auto& image : images)
            if (auto* i = image.Get())
                i->SetColor({1, 1, 1, 1});
        if (c && c->initPos) {
            Engine::Vector3 p = GetTransform()->LocalPosition();
            p.y = c->initPos->LocalPosition().y;
            GetTransform()->SetLocalPosition(p);
        }
        GetTransform()->SetLocalScale({1, 1, 1});
    } else {
        seq.AppendCallback(Engine::BindLambda(this, [](DialogueGroup* self) { self->TrySkipDialogue(); }));
    }
    if (auto* group = parentGroup.Get())
        seq.Join(::Tween::Fade(group, enable ? 1.0f : 0.0f, duration).SetEase(ease));
    if (marker)
        seq.Join(::Tween::LocalMoveY(GetTransform(), marker->LocalPosition().y, duration).SetEase(ease));
    else
        seq.AppendInterval(duration);
    // The object goes off only after the fade, and that is what makes the next StartDialogue slide
    // the box in again.
    if (!enable)
        seq.OnComplete(
            Engine::BindLambda(this, [](DialogueGroup* self) { self->GetGameObject()->SetActive(false); }));
    return seq;
}

void DialogueGroup::OnCharacterVisible(char32_t c) {
    if (c == U'\n')
        return;
    // A byte search is enough: in valid UTF-8 a whole encoded character cannot match the middle of
    // another.
    if (DialogueGroupConfig* cfg = config.Get(); cfg && cfg->charsToSkip.find(Utf8(c)) != std::string::npos)
        return;
    if (currTypewriterSfx)
        currTypewriterSfx->PlayOneShot();
}

// Handles the text's inline tags. The first parameter is the key and must not be empty. Unknown
// names and, for the two scene events, wrong parameter counts are ignored.
void DialogueGroup::OnTypewriterMessage(const Engine::Text::TypewriterMessage& message) {
    const auto& p = message.parameters;
    if (p.empty() || p[0].empty())
        return;
    const std::string& key = p[0];
    DialogueEventHandler* events = nullptr;
    DialogueEventHandler::TryGetInstance(events);
    // The counts include the key. A set_enable with "door", "0.5" and "True" becomes
    // SetEnable("door", 0.5, true); an unreadable delay becomes 0.
    if (message.name == "set_anim" && p.size() == 2) {
        if (events)
            events->SetAnim(key, ParseDelay(p[1]));
    } else if (message.name == "set_enable" && p.size() == 3) {
        if (events)
            events->SetEnable(key, ParseDelay(p[1]), ParseBool(p[2]));
    } else if (message.name == "timeline") {
        // The key is only stored on the player here, replacing any earlier one; no timeline starts
        // at this point.
        if (DialogueGroupConfig* cfg = config.Get())
            if (auto* d = cfg->dialogue.Get())
                d->scheduledTimelineKey = key;
    }
}

} // namespace Tovrin::Module::Dialogue::Component
