/*
 * Drives both canvas group flags from one value, so a non-interactable group also stops catching
 * the pointer.
 */
#include "framework/Runtime/Extensions/CanvasGroupExtension.h"

#include "platform/ui/CanvasGroup.h"

namespace Brasko::Extensions {

void CanvasGroupExtension::SetInteractable(Engine::UI::CanvasGroup* group, bool interactable) {
    group->SetBlocksRaycasts(interactable);
    group->SetInteractable(interactable);
}

} // namespace Brasko::Extensions
