#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

/// One hint type's button in the hint popup: shows its price, and says when the purchase failed.
class HintButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> group;
    Engine::Ref<Engine::UI::Label> priceLabel;
    Engine::Ref<Engine::GameObject> failedPopup;

    /// A price of 0 or less (already bought, or free) hides the price.
    void Init(int price);
    /// Restarts the failed popup's animation.
    void OnUseFailedEffect();

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
