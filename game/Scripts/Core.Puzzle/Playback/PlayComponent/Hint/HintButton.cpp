/*
 * Shows or hides a price and replays a failure popup on request.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintButton.h"

#include <string>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

ENGINE_REGISTER(HintButton);

void HintButton::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("priceLabel", priceLabel);
    r.Field("failedPopup", failedPopup);
}

void HintButton::Init(int price) {
    if (auto* g = group.Get())
        g->SetActive(price > 0);
    // With the group hidden the label keeps its old text, which is replaced the next time a
    // positive price comes in.
    if (price <= 0)
        return;
    if (auto* label = priceLabel.Get())
        label->SetText(std::to_string(price));
}

void HintButton::OnUseFailedEffect() {
    if (auto* popup = failedPopup.Get()) {
        // Switching off first matters when the popup is still active from an earlier failure:
        // activating it again would otherwise change nothing.
        popup->SetActive(false);
        popup->SetActive(true);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
