#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/text/Typewriter.h"

namespace Tovrin::Module::Tooltip {

/// The scene's guide bubble: a guide's animated face and a typed speech bubble that stays until something
/// closes it. It does not pause play. Reached through static entry points; the completion callback is
/// accepted for symmetry with the other story entry points and never called.
class TooltipSingleton : public Brasko::Core::MonoSingleton<TooltipSingleton> {
public:
    using Callback = std::function<void()>;

    /// Shows the bubble and returns true; false without a singleton, and with `checkDisabled` for a
    /// bubble the tutorial save already holds (otherwise its name is recorded now).
    static bool Open(const Architecture::SO_Tooltip* data, bool checkDisabled, Callback onClosed);
    /// Closes the bubble when it shows `data`, or whatever it shows when `data` is none.
    static void Close(const Architecture::SO_Tooltip* data);

    /// The bubble now showing, or none.
    const Architecture::SO_Tooltip* Current() const { return current_; }
    bool IsActivated() const;
    void DebugLog(const std::string&) {}

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Skeletal::SkeletonGraphic> graphic;
    Engine::Ref<Engine::Text::Typewriter> typewriter;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> localizedLabel;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> bubble;
    Engine::Vector2 sizeXRange{200.0f, 600.0f};
    float sizeY = 120.0f;
    std::string openAnim;
    std::string idleAnim;
    std::string closeAnim;
    std::vector<std::string> skinNames;

protected:
    void Start() override;
    /// Shows the bubble; false when it is not shown (already seen with `checkDisabled`).
    virtual bool Show(const Architecture::SO_Tooltip& data, bool checkDisabled);
    /// Closes what shows: the face closes, the bubble fades, then the canvas goes.
    virtual void Hide();

private:
    const Architecture::SO_Tooltip* current_ = nullptr;
    bool closing_ = false;
    int closeGeneration_ = 0; // a close's last step acts only if nothing opened or closed since
};

} // namespace Tovrin::Module::Tooltip
