#pragma once

namespace Engine::UI {
class CanvasGroup;
}

namespace Brasko::Extensions {

class CanvasGroupExtension {
public:
    CanvasGroupExtension() = delete;

    /// Sets both whether the group blocks the pointer and whether it is interactable; the group is required.
    static void SetInteractable(Engine::UI::CanvasGroup* group, bool interactable);
};

} // namespace Brasko::Extensions
