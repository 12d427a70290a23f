/*
 * Runs a dialogue as a chain of tween sequences. Open queues the callback and calls Play, which
 * resets the state and starts the first step. Each PlayNextScript builds one sequence: the
 * scheduled pause, the scheduled timeline, then ShowScript, or Close once the lines have run out.
 * Clicks start the next step, but only while IsInteractable allows it. Close waits for the closing
 * tweens and ends in Finish, which releases the pause and runs the callbacks. The sequences are
 * kept in running_, both to refuse clicks during a step and to be killed when another dialogue
 * opens.
 */
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"

#include <algorithm>

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "framework/Runtime/Effect/SimpleMoveEffect.h"
#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Utility/PauseHolds.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueCGHandler.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroup.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroupConfig.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueResourceHolder.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_Timeline.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::Dialogue {

ENGINE_REGISTER(DialogueSingleton);

namespace {
[[maybe_unused]] const bool Reset = DialogueSingleton::ResetAtStartup();

using Brasko::Module::Audio::AudioSingleton;
using Brasko::Module::Audio::Data::AudioChannel;
using CustomEvent::DialogueEventHandler;

// Skips references that give null, so an empty slot in a list does not stop the rest.
template <class T, class F> void ForEachLive(const std::vector<Engine::Ref<T>>& refs, F&& fn) {
    for (const auto& ref : refs)
        if (T* t = ref.Get())
            fn(*t);
}
} // namespace

void DialogueSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("groups", groups);
    r.Field("letterBoxes", letterBoxes);
    r.Field("skipButton", skipButton);
    r.Field("config", config);
    r.Field("resourceHolder", resourceHolder);
    r.Field("cgHandler", cgHandler);
    r.Field("bgmVolumeControl", bgmVolumeControl);
    r.Field("dialogueIndex", dialogueIndex);
    r.Field("isPaused", isPaused);
    r.Field("dlgPivot", dlgPivot);
    r.Field("hidePivot", hidePivot);
    r.Field("showPivot", showPivot);
    r.Method("OnClickDialogue", &DialogueSingleton::OnClickDialogue);
    r.Method("OnClickSkip", &DialogueSingleton::OnClickSkip);
    r.Method("ScheduleTimelinePlay", &DialogueSingleton::ScheduleTimelinePlay);
    r.Method("ScheduleDelay", &DialogueSingleton::ScheduleDelay);
}

// The data is kept by pointer, so it must outlive the showing. Play leaves the callback list
// alone: when a dialogue replaces one still running, the earlier callbacks stay queued and run
// when the new one finishes.
void DialogueSingleton::Open(const Architecture::DialogueSO* dialogueData, Callback onClosed,
                             bool allowSkip) {
    DialogueSingleton* self = nullptr;
    if (!TryGetInstance(self) || !dialogueData || dialogueData->Scripts().empty())
        return;
    // Queued before Play, so that an override of Play that calls Finish straight away still finds
    // it.
    if (onClosed)
        self->_onClosed.push_back(std::move(onClosed));
    self->Play(*dialogueData, allowSkip);
}

bool DialogueSingleton::IsActivated() {
    DialogueSingleton* self = nullptr;
    // The flag covers subclasses that show no canvas; this class's own Play is seen through the
    // canvas.
    return TryGetInstance(self) && (self->isActivated_ || self->IsShown());
}

bool DialogueSingleton::IsShown() const {
    const Engine::GameObject* c = canvas.Get();
    return c && c->ActiveSelf();
}

bool DialogueSingleton::IsAnimPlaying() const {
    return std::ranges::any_of(groups, [](const auto& g) { return g && g->IsAnimPlaying(); });
}

bool DialogueSingleton::IsInteractable() const {
    // A line step still under way (its show-line step not yet run) takes no click either, so two quick
    // clicks never pass a line unseen.
    const bool stepPending = std::ranges::any_of(
        running_, [](const ::Tween::Sequence& s) { return s.IsActive() && !s.IsComplete(); });
    return IsShown() && !IsAnimPlaying() && !isTimelinePlaying && scheduledDelay <= 0.0f && !stepPending;
}

int DialogueSingleton::LineCount() const {
    return currDialogue ? static_cast<int>(currDialogue->Scripts().size()) : 0;
}

void DialogueSingleton::Start() {
    if (auto* c = canvas.Get())
        c->SetActive(false);
}

void DialogueSingleton::OnDestroy() {
    // The flag is an asset and outlives the scene: a player that goes while open must let go of it.
    Brasko::Utility::PauseHolds::Set(isPaused, InstanceId(), false);
}

void DialogueSingleton::Play(const Architecture::DialogueSO& dialogueData, bool allowSkip) {
    // The earlier dialogue's line and close steps would otherwise run on into this one.
    for (auto& seq : running_)
        seq.Kill();
    running_.clear();
    if (auto* c = canvas.Get())
        c->SetActive(true);
    ForEachLive(groups, [](::Tovrin::Module::Dialogue::Component::DialogueGroup& g) {
        g.GetGameObject()->SetActive(false);
    });
    SetPaused(true);
    if (auto* skip = skipButton.Get())
        skip->SetActive(allowSkip);
    scheduledTimelineKey.clear();
    scheduledDelay = 0.0f;
    isTimelinePlaying = false;
    // With no previous script, ShowScript treats the first line as a change of speaker.
    prevScript = currScript = nullptr;
    currDialogue = &dialogueData;
    // PlayNextScript raises the index before using it, so the first line gets 0.
    currIndex = -1;
    // Starts on the last box so that the first line's step wraps to box 0: with two groups, (1 +
    // 1) % 2 = 0.
    currGroupId = static_cast<int>(groups.size()) - 1;
    // A dialogue killed around a timeline can leave the pivot faded and at its hidden place, so
    // both are put back at once, without a tween.
    if (auto* pivot = dlgPivot.Get()) {
        pivot->SetAlpha(1.0f);
        auto* rt = pivot->GetComponent<Engine::UI::RectTransform>();
        if (rt && showPivot)
            rt->SetAnchoredPosition(showPivot->AnchoredPosition());
    }
    if (auto* cg = cgHandler.Get())
        cg->Initialize();
    // Stays in force until Close sets the channel back to 1.
    AudioSingleton::SetControlVolume(AudioChannel::Bgm, bgmVolumeControl);
    PlayNextScript();
}

void DialogueSingleton::PlayNextScript() {
    const int count = LineCount();
    // The index equals the count once Close has been queued, so further calls return here and the
    // close is not queued twice. With 3 lines it runs 0, 1, 2, and then 3 for the close.
    if (currIndex >= count)
        return;
    currIndex += 1;
    if (dialogueIndex)
        dialogueIndex->SetValue(currIndex);
    // Drops sequences that are no longer active, so the list does not grow with every line.
    std::erase_if(running_, [](const ::Tween::Sequence& s) { return !s.IsActive(); });
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    running_.push_back(seq);
    if (scheduledDelay > 0.0f) {
        seq.AppendInterval(scheduledDelay);
        // Cleared only after the interval has passed, so IsDelayLocked stays true and clicks are
        // refused for the whole pause.
        seq.AppendCallback(Engine::BindLambda(this, [](DialogueSingleton* s) { s->scheduledDelay = 0.0f; }));
    }
    // Appended ahead of the branch below, so a scheduled timeline also plays before the close when
    // no line is left.
    const bool timeline = TryAppendTimeline(seq);
    if (currIndex < count) {
        seq.AppendCallback(Engine::Bind(this, &DialogueSingleton::ShowScript));
        if (timeline) {
            // Runs after ShowScript, so the new line is already set up when the boxes return.
            // Before a close this step is left out: the boxes stay hidden, and Close's last
            // callback restores the pivot.
            seq.AppendCallback(Engine::BindLambda(this, [](DialogueSingleton* s) {
                s->running_.push_back(s->ShowDialogueGroup(true));
                s->isTimelinePlaying = false;
            }));
        }
    } else {
        seq.AppendCallback(Engine::Bind(this, &DialogueSingleton::Close));
    }
}

// Appends the steps that hide the boxes, wait, start the director and wait out its length. With a
// hide time of 0.3 and a timeline of 4, the next step comes 4.3 after the first of these. Returns
// false and appends nothing when no timeline can be played.
bool DialogueSingleton::TryAppendTimeline(::Tween::Sequence& seq) {
    if (scheduledTimelineKey.empty())
        return false;
    Engine::Timeline::PlayableDirector* director = nullptr;
    bool answered = false;
    for (auto* receiver : Engine::FindObjectsOfType<CustomEvent::Object::DialogueEventObject_Timeline>()) {
        if (receiver->TryGetDirector(scheduledTimelineKey, director)) {
            // The first receiver with the key decides, even if it has no director; later ones are
            // not asked.
            answered = true;
            break;
        }
    }
    // A key nobody answers (or answers without a director) stays scheduled for the next line.
    if (!answered || !director)
        return false;
    scheduledTimelineKey.clear();
    // Set while the sequence is being built, so it already holds during a pause that comes before
    // the timeline.
    isTimelinePlaying = true;
    // The director may be destroyed before its step is due, so the callback keeps a reference and
    // looks it up again then.
    const Engine::Ref<Engine::Timeline::PlayableDirector> held(director);
    const float hide =
        Brasko::Data::EasePairTweenConfigExtension::OrDefault(config ? config->showHideTConfig : nullptr)
            .duration;
    seq.AppendCallback(Engine::BindLambda(this, [](DialogueSingleton* s) {
        s->running_.push_back(s->ShowDialogueGroup(false));
        if (s->config && s->config->cgHandler)
            s->config->cgHandler->SetCG(nullptr);
    }));
    // The same preset duration drives ShowDialogueGroup, so the timeline starts when the boxes
    // have finished hiding.
    seq.AppendInterval(hide);
    seq.AppendCallback([held] {
        if (auto* d = held.Get())
            d->Play();
    });
    // The length is read now, not when the timeline starts; the wait passes even if the director
    // has gone by then.
    seq.AppendInterval(static_cast<float>(director->Duration()));
    return true;
}

void DialogueSingleton::ShowScript() {
    if (!currDialogue || currIndex < 0 || currIndex >= LineCount() || groups.empty())
        return;
    prevScript = currScript;
    currScript = &currDialogue->Scripts()[static_cast<std::size_t>(currIndex)];
    // The box changes with the speaker: for name keys A, A, B and two groups, the lines use boxes
    // 0, 0, 1.
    if (!prevScript || prevScript->nameKey != currScript->nameKey)
        currGroupId = (currGroupId + 1) % static_cast<int>(groups.size());
    ::Tovrin::Module::Dialogue::Component::DialogueResourceHolder* res = resourceHolder.Get();
    if (!res)
        return;
    const ::Tovrin::Module::Dialogue::Component::DialogueLineResources line = res->Resolve(*currScript);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        ::Tovrin::Module::Dialogue::Component::DialogueGroup* g = groups[i].Get();
        if (!g)
            continue;
        // The speaker's box gets the line and all the others are sent to the back, also when the
        // speaker has not changed.
        if (static_cast<int>(i) == currGroupId)
            g->StartDialogue(line, *currScript);
        else
            g->PlayAnim_BackFront(false);
    }
}

void DialogueSingleton::OnClickDialogue() {
    if (!IsInteractable())
        return;
    ::Tovrin::Module::Dialogue::Component::DialogueGroup* current =
        currGroupId >= 0 && currGroupId < static_cast<int>(groups.size()) ? groups[currGroupId].Get()
                                                                          : nullptr;
    // If the box still had something to skip, the click is used up there, and it takes another one
    // to move on.
    if (current && current->TrySkipDialogue())
        return;
    PlayNextScript();
}

void DialogueSingleton::OnClickSkip() {
    const int count = LineCount();
    if (!IsInteractable() || currIndex >= count)
        return;
    if (currGroupId >= 0 && currGroupId < static_cast<int>(groups.size()))
        if (auto* g = groups[currGroupId].Get())
            g->TrySkipDialogue();
    // Set to the last line because PlayNextScript adds one: with 5 lines, 4 becomes 5, which takes
    // the closing branch.
    currIndex = count - 1;
    if (dialogueIndex)
        dialogueIndex->SetValue(currIndex);
    PlayNextScript();
}

::Tween::Sequence DialogueSingleton::ShowDialogueGroup(bool enable) {
    const auto& preset =
        Brasko::Data::EasePairTweenConfigExtension::OrDefault(config ? config->showHideTConfig : nullptr);
    const ::Tween::Ease ease = preset.GetEase(enable);
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    seq.AppendCallback(Engine::BindLambda(this, [enable](DialogueSingleton* s) {
        if (auto* skip = s->skipButton.Get())
            skip->SetActive(enable);
    }));
    if (auto* pivot = dlgPivot.Get()) {
        // Fade and slide are joined, so they run side by side and the whole takes one preset
        // duration. A missing marker drops the slide but keeps the fade.
        seq.Join(::Tween::Fade(pivot, enable ? 1.0f : 0.0f, preset.duration).SetEase(ease));
        auto* rt = pivot->GetComponent<Engine::UI::RectTransform>();
        const Engine::Ref<Engine::UI::RectTransform>& marker = enable ? showPivot : hidePivot;
        if (rt && marker)
            seq.Join(::Tween::AnchorPosY(rt, marker->AnchoredPosition().y, preset.duration).SetEase(ease));
    }
    return seq;
}

void DialogueSingleton::Close() {
    AudioSingleton::SetControlVolume(AudioChannel::Bgm, 1.0f);
    // The exits run together, so the wait is the longest one, not their sum. With boxes taking
    // 0.3, a letterbox taking 0.5 after a delay of 0.1, and a post delay of 1, the canvas goes off
    // after 0.6 + 1 = 1.6.
    float longest = 0.0f;
    const auto noteLength = [&longest](const ::Tween::Tween& t) {
        // An inactive tween has nothing left to wait for and does not count.
        if (t.IsActive())
            longest = std::max(longest, t.Delay() + t.Duration());
    };
    ForEachLive(groups, [&](::Tovrin::Module::Dialogue::Component::DialogueGroup& g) {
        noteLength(g.PlayAnim_ShowHide(false));
    });
    ForEachLive(letterBoxes, [&](Brasko::Effect::SimpleMoveEffect& m) { noteLength(m.EffectOut()); });
    if (auto* cg = cgHandler.Get())
        noteLength(cg->SetCG(nullptr));
    // These animations start together with the exits, and their length is not added to the wait.
    // Without a handler in the scene they are passed over.
    DialogueEventHandler* events = nullptr;
    if (currDialogue && DialogueEventHandler::TryGetInstance(events))
        for (const std::string& key : currDialogue->PostProcessAnims())
            events->SetAnim(key, 0.0f);
    ::Tween::Sequence seq = ::Tween::Sequence::Create();
    // Kept so that a dialogue opened during the wait kills this sequence; otherwise its callback
    // would switch off the new dialogue's canvas.
    running_.push_back(seq);
    seq.AppendInterval(longest);
    seq.AppendInterval(currDialogue ? currDialogue->PostDelay() : 0.0f);
    seq.AppendCallback(Engine::BindLambda(this, [](DialogueSingleton* s) {
        if (auto* c = s->canvas.Get())
            c->SetActive(false);
        if (auto* pivot = s->dlgPivot.Get()) {
            pivot->SetAlpha(1.0f);
            auto* rt = pivot->GetComponent<Engine::UI::RectTransform>();
            if (rt && s->showPivot)
                rt->SetAnchoredPosition(s->showPivot->AnchoredPosition());
        }
        // Comes last because callbacks may open another dialogue: its canvas goes on after this
        // one has gone off, and stays on.
        s->Finish();
    }));
}

void DialogueSingleton::Finish() {
    // Cleared ahead of the callbacks too, so IsActivated no longer reports this showing while they
    // run.
    isActivated_ = false;
    // The list is taken and the flag let go before any callback runs: a dialogue that a callback opens
    // keeps its own callback and its pause.
    std::vector<Callback> callbacks = std::move(_onClosed);
    _onClosed.clear();
    SetPaused(false);
    for (Callback& fn : callbacks)
        if (fn)
            fn();
}

void DialogueSingleton::SetPaused(bool paused) {
    // The hold is set under this instance's id, and OnDestroy releases it under the same one.
    Brasko::Utility::PauseHolds::Set(isPaused, InstanceId(), paused);
}

} // namespace Tovrin::Module::Dialogue
