/*
 * Answers which masks apply to an object and what area they leave, by walking from the object up
 * through its parents. Enclosing finds the nearest enabled mask and ParentMask repeats the search
 * from one level higher, so both the point test and the pixel clip follow the same chain. The walk
 * ends at the object that carries the canvas.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine::UI {

ENGINE_REGISTER(RectMask2D);

namespace {

RectMask2D* EnabledMaskOn(const GameObject* o) {
    for (auto* mask : o->GetComponents<RectMask2D>())
        if (mask->Enabled())
            return mask;
    return nullptr;
}

} // namespace

std::optional<Rect> RectMask2D::Overlap(const Rect& a, const Rect& b) {
    float xmin = std::max(a.XMin(), b.XMin()), ymin = std::max(a.YMin(), b.YMin());
    float xmax = std::min(a.XMax(), b.XMax()), ymax = std::min(a.YMax(), b.YMax());
    // Rectangles that merely touch share no area: 0..10 and 10..20 give xmin = xmax = 10, hence no
    // overlap.
    if (xmax <= xmin || ymax <= ymin)
        return std::nullopt;
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

RectMask2D* RectMask2D::Enclosing(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        // The mask test comes before the canvas test, so a mask on the canvas's own object still
        // counts.
        if (RectMask2D* mask = EnabledMaskOn(o))
            return mask;
        // A mask clips within its own canvas only.
        if (o->GetComponent<Canvas>())
            return nullptr;
    }
    return nullptr;
}

RectMask2D* RectMask2D::ParentMask() const {
    const GameObject* parent = GetGameObject()->Parent();
    // Searching above a mask that sits on the canvas object would step into an outer canvas.
    if (!parent || GetComponent<Canvas>())
        return nullptr;
    return Enclosing(parent);
}

RectTransform* RectMask2D::Area() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool RectMask2D::Contains(Vector2 screenPoint, const Camera* eventCamera) const {
    for (const RectMask2D* m = this; m; m = m->ParentMask()) {
        const RectTransform* rt = m->Area();
        if (rt && !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera))
            return false;
    }
    return true;
}

Rect RectMask2D::OwnPixelRect(const RenderContext& context) const {
    const RectTransform* rt = Area();
    // Without a rectangle the mask must not narrow the others, so it answers with a practically
    // unbounded area.
    if (!rt)
        return Rect::MinMax(-1e9f, -1e9f, 1e9f, 1e9f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 lo = context.WorldToPixel(corners[0]), hi = lo;
    // Rotation and the flipped vertical axis change which corner is lowest, so the extremes are
    // taken over all four.
    for (const Vector3& c : corners) {
        Vector2 p = context.WorldToPixel(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

std::optional<Rect> RectMask2D::PixelClip(const RenderContext& context) const {
    std::optional<Rect> clip = OwnPixelRect(context);
    for (const RectMask2D* m = ParentMask(); m && clip; m = m->ParentMask())
        clip = Overlap(*clip, m->OwnPixelRect(context));
    // A mask with no parent never goes through Overlap, so its own empty rectangle is caught here.
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f))
        return std::nullopt;
    return clip;
}

void RectMask2D::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
}

} // namespace Engine::UI
