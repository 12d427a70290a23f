#pragma once

#include <functional>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"

namespace Tovrin::Module::Cartoon {

/// The scene's cut-scene player behind static entry points; without one in the scene, levels run without
/// their cut-scenes. The player derives from this class and fills in `Play` and `Hide`.
class CartoonSingleton : public Brasko::Core::MonoSingleton<CartoonSingleton> {
public:
    using Callback = std::function<void()>;

    /// Plays the cut-scene and calls `onClosed` once at its end; the ended cut-scene stays visible until
    /// `Close`. Without a singleton, or for a type the player cannot show, nothing shows and `onClosed` is
    /// never called.
    static void Open(const Architecture::SO_Cartoon* cartoonData, Callback onClosed);
    /// Hides the cut-scene; nothing without a singleton.
    static void Close();
    /// A cut-scene is showing on the scene's singleton; an absent singleton counts as not showing.
    static bool IsActivated();

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Starts showing; false when this type cannot be shown. Base: shows nothing.
    virtual bool Play(const Architecture::SO_Cartoon& cartoonData);
    /// Hides what `Play` showed. Base: nothing.
    virtual void Hide();
    void SetActivated(bool value) { isActivated_ = value; }
    /// The cut-scene has ended: calls the pending callback once (it stays visible until `Close`).
    void Finish();

private:
    bool isActivated_ = false;
    Callback onClosed_;
};

} // namespace Tovrin::Module::Cartoon
