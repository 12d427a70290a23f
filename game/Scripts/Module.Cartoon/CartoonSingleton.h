#pragma once

#include <functional>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"

namespace Tovrin::Module::Cartoon {

namespace Component {
class CartoonModuleBase;
}

/// The scene's cut-scene player: its own object is the cut-scene's root, each cut-scene type is played by
/// the module registered for it, and clicks advance the cuts where the module allows. Reached through
/// static entry points, so that levels run without their cut-scenes when no player is in the scene.
class CartoonSingleton : public Brasko::Core::MonoSingleton<CartoonSingleton> {
public:
    using Callback = std::function<void()>;

    /// Plays the cut-scene and calls `onClosed` once at its end; the ended cut-scene stays visible until
    /// `Close`. Without a singleton, or for a type without a module, nothing shows and `onClosed` is
    /// never called.
    static void Open(const Architecture::SO_Cartoon* cartoonData, Callback onClosed);
    /// Hides the cut-scene; nothing without a singleton.
    static void Close();
    /// A cut-scene is showing on the scene's singleton; an absent singleton counts as not showing.
    static bool IsActivated();

    /// Advances one cut; at the last one the cut-scene ends.
    void PlayNextCut();
    void OnClick();
    /// Stops the cut-scene's music and runs the callbacks; the cut-scene stays visible.
    void EndCartoon();

    void Reflect(Engine::Reflector& r) override;

    Engine::SerializableDictionary<Architecture::CartoonType,
                                   Engine::Ref<::Tovrin::Module::Cartoon::Component::CartoonModuleBase>>
        modules;
    Engine::Ref<::Tovrin::Module::Cartoon::Component::CartoonModuleBase> currModule;
    const Architecture::SO_Cartoon* currCartoon = nullptr;
    int currCutIndex = -1;
    int maxCutIndex = 0;

protected:
    void Start() override;
    void OnDisable() override;
    /// Starts showing; false when this type cannot be shown. Test stand-ins override it.
    virtual bool Play(const Architecture::SO_Cartoon& cartoonData);
    /// Hides what `Play` showed.
    virtual void Hide();
    void SetActivated(bool value) { isActivated_ = value; }
    /// The cut-scene has ended: runs every pending callback once (it stays visible until `Close`).
    void Finish();

private:
    bool isActivated_ = false;
    std::vector<Callback> _onClosed;
};

} // namespace Tovrin::Module::Cartoon
