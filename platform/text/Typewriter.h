#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/text/TypewriterMessage.h"
#include "platform/text/TypewriterScript.h"

namespace Engine::UI {
class Label;
}

namespace Engine::Text {

class TypewriterAction;

/// Types a label's text out character by character through the label's partial reveal, running the
/// text's inline messages, actions, waits and speed changes (the tags are described in
/// TypewriterScript.h) as typing reaches them.
///
/// Timing: the first character shows as typing starts; each next one follows after 1 / charactersPerSecond
/// seconds (divided by the current {speed} factor), plus punctuationDelay after any character of
/// punctuationCharacters, plus any {wait}. While an action's task runs, typing waits; it goes on one
/// character interval after the task is done. Time is the scaled frame time unless useUnscaledTime.
///
/// Reports, in this order for a text: onTypingStarted; then, as typing reaches them, each message
/// (onMessage), each action (onAction, before the action runs) and each shown character
/// (onCharacterVisible, line breaks included); and onTextShowed once the whole text shows.
class Typewriter : public Behaviour {
public:
    /// Sets the text to type, hidden until typed; stops any typing or disappearing under way.
    void ShowText(const std::string& text);
    /// Types the current text from its beginning.
    void StartTyping();
    /// Stops typing where it is: what shows stays, nothing more is reported.
    void StopTyping();
    /// Shows the whole text at once and reports onTextShowed; the messages and actions not yet reached
    /// are dropped (FireRemainingEvents first to have them).
    void Skip();
    /// Reports every message and runs every action that typing has not reached yet (without waiting for
    /// the actions), in text order; typing itself goes on.
    void FireRemainingEvents();
    /// Hides the shown characters from the last one back, one per character interval; onTextDisappeared
    /// once none is left.
    void StartDisappearing();
    void StopDisappearing();

    bool IsTyping() const { return state_ == State::Typing; }
    bool IsDisappearing() const { return state_ == State::Disappearing; }
    /// The text as the label shows it (without our tags).
    const std::string& LabelText() const { return script_.labelText; }
    /// Characters shown so far, and in all.
    int ShownCharacters() const { return shown_; }
    int CharacterCount() const { return script_.characterCount; }

    void Reflect(Reflector& r) override;

    /// The label typed into; none: the Label on this object.
    Ref<UI::Label> label;
    float charactersPerSecond = 30.0f;
    std::string punctuationCharacters = ".,!?;:";
    float punctuationDelay = 0.0f;
    bool useUnscaledTime = false;
    /// The actions a text may run, found by their tags.
    std::vector<const TypewriterAction*> actions;

    Event<> onTypingStarted;
    Event<> onTextShowed;
    Event<char32_t> onCharacterVisible;
    Event<const TypewriterMessage&> onMessage;
    Event<const TypewriterMessage&> onAction;
    Event<> onTextDisappeared;

protected:
    void Update() override;

private:
    enum class State { Idle, Typing, Disappearing };
    UI::Label* Target() const;
    void Advance(float dt);
    void RunStep(const TypewriterScript::Step& step);
    void RunAction(const TypewriterMessage& call, bool wait);
    void ApplyVisible();
    void Finish();
    float Interval() const;

    TypewriterScript script_;
    State state_ = State::Idle;
    std::size_t cursor_ = 0;
    int shown_ = 0;
    int shownLabelCharacters_ = 0;
    double clock_ = 0.0;
    double dueAt_ = 0.0;
    float speedFactor_ = 1.0f;
    std::optional<Tasks::Task<void>> waitingFor_;
    std::vector<int> labelCounts_; // per shown character, for disappearing
};

} // namespace Engine::Text
