#pragma once

#include <functional>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"

namespace Tovrin::Module::Dialogue {

/// The scene's dialogue player, reached through static entry points so that levels and menus run without
/// their story when no player is in the scene. The player itself derives from this class and fills in
/// `Play`; the entry points keep the guarantees callers rely on.
class DialogueSingleton : public Brasko::Core::MonoSingleton<DialogueSingleton> {
public:
    using Callback = std::function<void()>;

    /// Plays the dialogue and calls `onClosed` once when it has closed. Without a singleton, or for a
    /// dialogue without lines, nothing shows and `onClosed` is never called.
    static void Open(const Architecture::DialogueSO* dialogueData, Callback onClosed, bool allowSkip);
    /// A dialogue is showing on the scene's singleton; an absent singleton counts as not showing.
    static bool IsActivated();

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Shows the dialogue; the player calls `Finish` when it has closed. Base: shows nothing.
    virtual void Play(const Architecture::DialogueSO& dialogueData, bool allowSkip);
    void SetActivated(bool value) { isActivated_ = value; }
    /// Ends the showing: clears the flag and calls the pending callback once.
    void Finish();

private:
    bool isActivated_ = false;
    Callback onClosed_;
};

} // namespace Tovrin::Module::Dialogue
