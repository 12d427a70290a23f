#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Effect/SimpleMoveEffect.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Dialogue {

namespace Component {
class DialogueCGHandler;
class DialogueGroup;
class DialogueGroupConfig;
class DialogueResourceHolder;
} // namespace Component

/// The scene's dialogue player: lines typed out in alternating speaker boxes, advanced by clicks, with
/// scheduled pauses and timelines between lines. Reached through static entry points, so that levels and
/// menus run without their story when no player is in the scene.
class DialogueSingleton : public Brasko::Core::MonoSingleton<DialogueSingleton> {
public:
    using Callback = std::function<void()>;

    /// Plays the dialogue and calls `onClosed` once when it has closed. Without a singleton, or for a
    /// dialogue without lines, nothing shows and `onClosed` is never called.
    static void Open(const Architecture::DialogueSO* dialogueData, Callback onClosed, bool allowSkip);
    /// A dialogue is showing on the scene's singleton; an absent singleton counts as not showing.
    static bool IsActivated();

    /// Any box is sliding or turning.
    bool IsAnimPlaying() const;
    bool IsDelayLocked() const { return scheduledDelay > 0.0f; }
    /// Shown, and waiting for a click: no box tween, no timeline, no scheduled pause.
    bool IsInteractable() const;
    /// The canvas is up (the player's own shown state).
    bool IsShown() const;

    void OnClickDialogue();
    void OnClickSkip();
    void ScheduleTimelinePlay(const std::string& key) { scheduledTimelineKey = key; }
    void ScheduleDelay(float amount) { scheduledDelay = amount; }
    /// Hides or shows every box around a timeline.
    ::Tween::Sequence ShowDialogueGroup(bool enable);
    /// Ends the dialogue: the boxes slide away, the closing animations start, and after the post delay
    /// the callbacks run.
    void Close();

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::GameObject> canvas;
    std::vector<Engine::Ref<::Tovrin::Module::Dialogue::Component::DialogueGroup>> groups;
    std::vector<Engine::Ref<Brasko::Effect::SimpleMoveEffect>> letterBoxes;
    Engine::Ref<Engine::GameObject> skipButton;
    Engine::Ref<::Tovrin::Module::Dialogue::Component::DialogueGroupConfig> config;
    Engine::Ref<::Tovrin::Module::Dialogue::Component::DialogueResourceHolder> resourceHolder;
    Engine::Ref<::Tovrin::Module::Dialogue::Component::DialogueCGHandler> cgHandler;
    float bgmVolumeControl = 1.0f;
    Shared::IntVariable* dialogueIndex = nullptr;
    Shared::BoolVariable* isPaused = nullptr;
    Engine::Ref<Engine::UI::CanvasGroup> dlgPivot;
    Engine::Ref<Engine::UI::RectTransform> hidePivot;
    Engine::Ref<Engine::UI::RectTransform> showPivot;

    const Architecture::DialogueSO* currDialogue = nullptr;
    const Architecture::Data::ScriptData* prevScript = nullptr;
    const Architecture::Data::ScriptData* currScript = nullptr;
    std::string scheduledTimelineKey;
    float scheduledDelay = 0.0f;
    bool isTimelinePlaying = false;
    int currIndex = -1;
    int currGroupId = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    /// Shows the dialogue. Test stand-ins override it and call `Finish` themselves.
    virtual void Play(const Architecture::DialogueSO& dialogueData, bool allowSkip);
    /// For stand-ins that show nothing of their own.
    void SetActivated(bool value) { isActivated_ = value; }
    /// Ends the showing: lets go of the pause flag and runs every pending callback once.
    void Finish();

private:
    int LineCount() const;
    void PlayNextScript();
    bool TryAppendTimeline(::Tween::Sequence& seq);
    void ShowScript();
    void SetPaused(bool paused);

    bool isActivated_ = false;
    std::vector<Callback> _onClosed;
    // The sequences of the running dialogue, killed when another one opens so that they never act on it.
    std::vector<::Tween::Sequence> running_;
};

} // namespace Tovrin::Module::Dialogue
