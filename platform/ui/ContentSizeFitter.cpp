/*
 * Resizes a rectangle to fit its content and keeps a list of the enabled fitters for callers that
 * need to visit them. Enabling and disabling maintain that list, while the resizing itself happens
 * only when SetLayout is called. The preferred size comes from a layout group or, failing that, a
 * label, and each axis is then applied on its own.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(ContentSizeFitter);

namespace {

std::vector<ContentSizeFitter*>& Registry() {
    // A function-local static is built on first use, so the list exists however early a fitter is
    // enabled.
    static std::vector<ContentSizeFitter*> fitters;
    return fitters;
}

} // namespace

const std::vector<ContentSizeFitter*>& ContentSizeFitter::All() {
    return Registry();
}

void ContentSizeFitter::OnEnable() {
    Registry().push_back(this);
}

void ContentSizeFitter::OnDisable() {
    std::erase(Registry(), this);
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained))
        return;
    std::optional<Vector2> preferred;
    // The first enabled group decides, and later ones are ignored. A disabled group does not
    // count, so a label can still supply the size.
    for (auto* group : GetComponents<LayoutGroup>())
        if (group->Enabled()) {
            preferred = group->PreferredSize();
            break;
        }
    const Label* label = preferred ? nullptr : GetComponent<Label>();
    if (!preferred && !label)
        return;
    if (horizontalFit != FitMode::Unconstrained) {
        float w = preferred ? preferred->x : label->PreferredWidth();
        // The rectangle is only written when the size differs, so repeated layouts of unchanged
        // content leave it alone.
        if (w != rt->GetRect().width)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    }
    if (verticalFit != FitMode::Unconstrained) {
        // A label's height follows the width it wraps at, so it is measured after the width is set.
        float h = preferred ? preferred->y : label->PreferredHeight();
        if (h != rt->GetRect().height)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    }
}

void ContentSizeFitter::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("horizontalFit", horizontalFit);
    r.Field("verticalFit", verticalFit);
}

} // namespace Engine::UI
