/*
 * Plays a parsed text against a clock and passes the resulting character count to a label.
 * ShowText parses the text, StartTyping rewinds the cursor and the clock, and Update feeds frame
 * time to Advance, which hands the steps to RunStep one by one. Timing rests on two running
 * values: a character may show once dueAt_ is no later than clock_. labelCounts_ holds one entry
 * per shown character, so disappearing takes back exactly what typing added.
 */
#include "platform/text/Typewriter.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/text/TypewriterAction.h"
#include "platform/ui/Label.h"

namespace Engine::Text {

ENGINE_REGISTER(Typewriter);

// Looked up on every call instead of cached, so a newly assigned label is used from the next
// reveal on.
UI::Label* Typewriter::Target() const {
    if (UI::Label* l = label.Get())
        return l;
    return GetComponent<UI::Label>();
}

void Typewriter::ShowText(const std::string& text) {
    UI::Label* target = Target();
    // With no label at hand, rich-text tags are assumed and left out of the characters to type.
    script_ = TypewriterScript::Parse(text, target ? target->RichTextEnabled() : true);
    state_ = State::Idle;
    waitingFor_.reset();
    cursor_ = 0;
    shown_ = 0;
    shownLabelCharacters_ = 0;
    labelCounts_.clear();
    if (target)
        target->SetText(script_.labelText);
    ApplyVisible();
}

void Typewriter::StartTyping() {
    waitingFor_.reset();
    cursor_ = 0;
    shown_ = 0;
    shownLabelCharacters_ = 0;
    labelCounts_.clear();
    clock_ = 0.0;
    dueAt_ = 0.0;
    speedFactor_ = 1.0f;
    ApplyVisible();
    // Set before the event: a handler that stops or skips leaves the state Idle, and the Advance
    // below then does nothing.
    state_ = State::Typing;
    onTypingStarted.Invoke();
    // The first character shows at once, so the label is never blank for a frame.
    Advance(0.0f);
}

void Typewriter::StopTyping() {
    if (state_ == State::Typing)
        state_ = State::Idle;
    waitingFor_.reset();
}

void Typewriter::Skip() {
    if (state_ == State::Disappearing)
        state_ = State::Idle;
    waitingFor_.reset();
    cursor_ = script_.steps.size();
    shown_ = script_.characterCount;
    labelCounts_.clear();
    shownLabelCharacters_ = 0;
    // Rebuilt from the steps so that StartDisappearing can walk back from the full text.
    for (const auto& step : script_.steps)
        if (step.kind == TypewriterScript::StepKind::Character) {
            labelCounts_.push_back(step.labelCharacters);
            shownLabelCharacters_ += step.labelCharacters;
        }
    ApplyVisible();
    Finish();
}

void Typewriter::FireRemainingEvents() {
    using Kind = TypewriterScript::StepKind;
    // The steps stay in place for typing, which would report them again: take them out as they run.
    for (std::size_t i = cursor_; i < script_.steps.size(); ++i) {
        auto& step = script_.steps[i];
        if (step.kind == Kind::Message) {
            onMessage.Invoke(step.message);
        } else if (step.kind == Kind::Action) {
            onAction.Invoke(step.message);
            RunAction(step.message, false);
        } else {
            continue;
        }
        step.kind = Kind::Wait;
        step.value = 0.0f;
    }
}

void Typewriter::StartDisappearing() {
    waitingFor_.reset();
    state_ = State::Disappearing;
    // The clock restarts, so the last character goes after one full interval, at the speed factor
    // that typing left behind.
    clock_ = 0.0;
    dueAt_ = Interval();
}

void Typewriter::StopDisappearing() {
    if (state_ == State::Disappearing)
        state_ = State::Idle;
}

float Typewriter::Interval() const {
    // A rate of zero or less counts as one character per second. At 30 per second and a speed
    // factor of 2 the interval is 1/60 s.
    float cps = charactersPerSecond > 0.0f ? charactersPerSecond : 1.0f;
    return 1.0f / (cps * speedFactor_);
}

void Typewriter::Update() {
    if (state_ == State::Idle)
        return;
    Advance(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Typewriter::Advance(float dt) {
    clock_ += dt;
    if (state_ == State::Disappearing) {
        while (state_ == State::Disappearing && !labelCounts_.empty() && dueAt_ <= clock_) {
            shownLabelCharacters_ -= labelCounts_.back();
            labelCounts_.pop_back();
            --shown_;
            dueAt_ += Interval();
            ApplyVisible();
        }
        if (state_ == State::Disappearing && labelCounts_.empty()) {
            // Idle is set before the event so that a handler which starts typing again keeps its
            // new state.
            state_ = State::Idle;
            onTextDisappeared.Invoke();
        }
        return;
    }
    while (state_ == State::Typing && cursor_ < script_.steps.size()) {
        if (waitingFor_) {
            if (!waitingFor_->IsCompleted())
                return;
            waitingFor_.reset();
            // Typing goes on one interval after the action is done, not in a burst for the time it took.
            dueAt_ = std::max(dueAt_, clock_ + Interval());
            continue;
        }
        const auto& step = script_.steps[cursor_];
        // Only characters wait for the clock. dueAt_ grows by intervals, not frames, so leftover
        // time carries over: at 20 per second, a frame of 0.125 s after the first character shows
        // those due at 0.05 and 0.10 and leaves the one due at 0.15.
        if (step.kind == TypewriterScript::StepKind::Character && dueAt_ > clock_)
            return;
        // Moved on before the step runs, so FireRemainingEvents called from a handler begins after
        // this step.
        ++cursor_;
        RunStep(step);
    }
    if (state_ == State::Typing && cursor_ >= script_.steps.size() && !waitingFor_)
        Finish();
}

void Typewriter::RunStep(const TypewriterScript::Step& step) {
    using Kind = TypewriterScript::StepKind;
    switch (step.kind) {
    case Kind::Character: {
        ++shown_;
        shownLabelCharacters_ += step.labelCharacters;
        labelCounts_.push_back(step.labelCharacters);
        ApplyVisible();
        float delay = Interval();
        // The set is searched byte by byte, so only ASCII is compared: U+012E cut down to a char
        // would be 0x2E and pass for a full stop.
        if (step.character < 0x80 &&
            punctuationCharacters.find(static_cast<char>(step.character)) != std::string::npos)
            delay += punctuationDelay;
        dueAt_ += delay;
        onCharacterVisible.Invoke(step.character);
        break;
    }
    case Kind::Message:
        onMessage.Invoke(step.message);
        break;
    case Kind::Action:
        onAction.Invoke(step.message);
        RunAction(step.message, true);
        break;
    case Kind::Wait:
        // Counted from the later of the due time and now: at clock 2.00, a wait of 0.5 gives 2.53
        // if the next character was due at 2.03, and 2.50 if it was due at 1.98.
        dueAt_ = std::max(dueAt_, clock_) + step.value;
        break;
    case Kind::Speed:
        // The next character's due time is already set, so the new speed first shows in the gap
        // after that character.
        speedFactor_ = step.value;
        break;
    }
}

void Typewriter::RunAction(const TypewriterMessage& call, bool wait) {
    // Null entries are skipped, and the first action with the tag wins.
    auto found = std::find_if(actions.begin(), actions.end(),
                              [&](const TypewriterAction* a) { return a && a->Tag() == call.name; });
    if (found == actions.end()) {
        Log::Warning("Typewriter on \"" + GetGameObject()->Path() + "\": no action has the tag \"" +
                     call.name + "\"");
        return;
    }
    Tasks::Task<void> task = (*found)->DoAction(call, *this);
    if (wait && !task.IsCompleted())
        waitingFor_ = std::move(task);
    else if (!task.IsCompleted())
        std::move(task).Forget();
}

void Typewriter::ApplyVisible() {
    // The label counts code points without line breaks, so it gets the summed label count and not
    // shown_.
    if (UI::Label* target = Target())
        target->SetMaxVisibleCharacters(shownLabelCharacters_);
}

void Typewriter::Finish() {
    state_ = State::Idle;
    onTextShowed.Invoke();
}

void Typewriter::Reflect(Reflector& r) {
    // The parsed script and the typing progress are not passed on, only settings and events.
    Behaviour::Reflect(r);
    r.Field("label", label);
    r.Field("charactersPerSecond", charactersPerSecond);
    r.Field("punctuationCharacters", punctuationCharacters);
    r.Field("punctuationDelay", punctuationDelay);
    r.Field("useUnscaledTime", useUnscaledTime);
    r.Field("actions", actions);
    r.Field("onTypingStarted", onTypingStarted);
    r.Field("onTextShowed", onTextShowed);
    r.Field("onCharacterVisible", onCharacterVisible);
    r.Field("onMessage", onMessage);
    r.Field("onAction", onAction);
    r.Field("onTextDisappeared", onTextDisappeared);
}

} // namespace Engine::Text
