#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine::UI {

/// Sizes its rectangle to what it holds, on either axis: a layout group's preferred size on the same
/// object, or else a label's text. Children in our layout have fixed sizes, so the minimum size is the
/// preferred size. The rectangle keeps its anchors and pivot (a top pivot grows downwards).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    /// Every enabled fitter, in the order enabled.
    static const std::vector<ContentSizeFitter*>& All();
    /// Sizes the rectangle now.
    void SetLayout();

    void Reflect(Reflector& r) override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
