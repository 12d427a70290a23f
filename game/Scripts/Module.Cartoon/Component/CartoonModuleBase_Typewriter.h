#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/text/Typewriter.h"

namespace Tovrin::Module::Cartoon::Component {

/// A cut-scene module with a typed narration line and its continue marker.
class CartoonModuleBase_Typewriter : public CartoonModuleBase {
public:
    void Initialize(const Architecture::SO_Cartoon& cartoon) override;
    /// While typing: completes the narration at once and answers true.
    bool SkipCurrent() override;
    /// Types the key's text; an empty key keeps the narration on screen.
    void PlayNarration(const std::string& key);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> localizedLabel;
    Engine::Ref<Engine::Text::Typewriter> typewriter;
    Engine::Ref<Engine::GameObject> indicator;
    const Architecture::SO_Cartoon* currCartoon = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Engine::Subscription> typewriterListeners_;

private:
    void SetIndicator(bool on);
};

} // namespace Tovrin::Module::Cartoon::Component
