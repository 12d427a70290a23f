#pragma once

#include <optional>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Initialization/Base/IInitRequired.h"
#include "game/Scripts/Module.BtnConsole/Component/ConsoleLayer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI
namespace Brasko::Data {
class EasePairTweenConfig;
}
namespace Tovrin::Module::BtnConsole::Component {
class GuideObject;
}

namespace Tovrin::Module::BtnConsole {

/// The bar of shortcut hints at the bottom of the screen: five layers of hints, of which only the highest
/// one that lists any shows; hidden for touch and while any disable option is set. While it shows it
/// reserves its height at the bottom of the safe area.
class BtnConsoleSingleton : public Brasko::Core::MonoSingleton<BtnConsoleSingleton>,
                            public Brasko::Module::Initialization::Base::IInitRequired {
public:
    static constexpr const char* AreaKey = "BtnConsoleSingleton";

    Shared::StringVariable* currControlScheme = nullptr;
    std::vector<Shared::BoolVariable*> disableOptions;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> target;
    float height = 80.0f;
    const Brasko::Data::EasePairTweenConfig* heightTweenConfig = nullptr;
    std::vector<Engine::Ref<::Tovrin::Module::BtnConsole::Component::GuideObject>> guideObjectPool;
    int maxLayerIndex = 5;
    bool isInitialized = false;
    std::vector<Architecture::ConsoleLayer> layers;
    bool isEnabled = false;

    void Init() override;
    void ToggleGuide(int layerIndex, const Input::SO_Shortcut* shortcut, bool enable);
    void UpdateGuideObjects();
    void UpdateShowHide();
    /// Reserves (or releases) the bar's height at the bottom of the safe area. Without a safe-area singleton
    /// yet (it may wake after start-up has visited the bar) the wish is kept and applied when the bar starts.
    void SetCustomArea(bool enable);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();

    ::Tween::Sequence _seq;
    std::vector<Engine::Subscription> subs_;
    std::optional<bool> pendingArea_;
};

} // namespace Tovrin::Module::BtnConsole
