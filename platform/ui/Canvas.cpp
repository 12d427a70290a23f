/*
 * Keeps root canvases fitted to their display and draws their graphics. Enabled canvases sit in a
 * shared registry, from which the registered passes pick the roots in sort order. Before
 * rendering, UpdateAll sizes the roots and then rebuilds layout. Draw flattens the hierarchy into
 * a list of graphics with their alpha and mask, and touches the backend clip when the mask changes
 * between items. It uses the scale UpdateRoot stored, so sizing has to come first.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(Canvas);

namespace {

// Plain pointers without ownership: OnDisable has to take a canvas out before it goes away.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Folds the enabled groups of one object into the effect from above. Alphas multiply, so 0.5 under
// 0.5 gives 0.25; each flag stays true only while every group agrees.
CanvasGroup::Effect Combine(const GameObject* o, CanvasGroup::Effect inherited) {
    for (auto* group : o->GetComponents<CanvasGroup>()) {
        if (!group->Enabled())
            continue;
        // Also drops what earlier groups on this same object contributed.
        if (group->ignoreParentGroups)
            inherited = {};
        inherited.alpha *= group->alpha;
        inherited.interactable = inherited.interactable && group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    return inherited;
}

void Collect(const GameObject* o, CanvasGroup::Effect inherited, const RectMask2D* mask,
             std::vector<Canvas::Item>& out) {
    // An inactive object hides its whole subtree.
    if (!o->ActiveSelf())
        return;
    CanvasGroup::Effect effect = Combine(o, inherited);
    for (auto* m : o->GetComponents<RectMask2D>())
        if (m->Enabled()) {
            // The first enabled mask replaces the inherited one, for this object's own graphics as
            // well as its children.
            mask = m;
            break;
        }
    for (auto* graphic : o->GetComponents<Graphic>())
        if (graphic->Enabled())
            out.push_back({graphic, effect.alpha, effect.blocksRaycasts, mask});
    for (int i = 0; i < o->ChildCount(); ++i)
        Collect(o->GetChild(i), effect, mask, out);
}

// Where the canvas may draw at all, in backend pixels: its camera's viewport, or the whole frame.
Rect BaseClip(const RenderContext& context) {
    if (!context.camera)
        return {0, 0, static_cast<float>(context.size.x), static_cast<float>(context.size.y)};
    Rect px = context.camera->PixelRect();
    // Flips y from bottom-up to top-down: in a frame 1080 high, y 100 with height 200 starts at
    // 780.
    return {px.x, static_cast<float>(context.size.y) - px.y - px.height, px.width, px.height};
}

// Drawing passes of the frame, for the whole run: layout first, camera canvases with their camera,
// overlays last.
const bool PassesRegistered = [] {
    Graphics::AddPreRenderPass([] { Canvas::UpdateAll(); }).Release();
    Graphics::AddCameraPass([](const RenderContext& ctx) {
        for (Canvas* c : Canvas::RootCanvases())
            if (c->GetRenderMode() != RenderMode::ScreenSpaceOverlay && c->EventCamera() == ctx.camera)
                c->Draw(ctx);
    }).Release();
    Graphics::AddOverlayPass([](const RenderContext& ctx) {
        // Tests the camera, not the mode, so a canvas whose camera is missing or disabled is still
        // drawn, as an overlay.
        for (Canvas* c : Canvas::RootCanvases())
            if (!c->EventCamera())
                c->Draw(ctx);
    }).Release();
    return true;
}();

} // namespace

void Canvas::OnEnable() {
    Registry().push_back(this);
    // Sized at once, so that components starting this frame already see the screen-sized rectangle.
    if (IsRootCanvas())
        UpdateRoot();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->Parent();
    // Starts at the parent so that the canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas())
            out.push_back(c);
    // Stability keeps the enabling order among equal sorting orders.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::UpdateAll() {
    for (Canvas* c : RootCanvases())
        c->UpdateRoot();
    // Layout follows the canvas sizes, so that stretched groups see this frame's screen.
    LayoutGroup::RebuildAll();
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    Camera* camera = worldCamera.Get();
    // Only world canvases fall back to the main camera; a ScreenSpaceCamera canvas without one is
    // laid out like an overlay.
    if (renderMode == RenderMode::WorldSpace && !camera)
        camera = Camera::Main();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Vector2 Canvas::RenderingDisplaySize() const {
    if (const Camera* camera = EventCamera(); camera && renderMode == RenderMode::ScreenSpaceCamera)
        return camera->PixelRect().Size();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::UpdateRoot() {
    Vector2 display = RenderingDisplaySize();
    auto* scaler = GetComponent<CanvasScaler>();
    appliedScale_ = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(display) : scaleFactor;
    // Keeps the division below valid: a zero or negative factor counts as 1.
    if (appliedScale_ <= 0.0f)
        appliedScale_ = 1.0f;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    // A world-space or nested canvas keeps its own rectangle; only the scale above is updated.
    if (!rt || renderMode == RenderMode::WorldSpace || !IsRootCanvas())
        return;
    rt->anchorMin = rt->anchorMax = Vector2{0.0f, 0.0f};
    rt->pivot = {0.5f, 0.5f};
    // With both anchors at one point the size delta is the full size: 1920 by 1080 at scale 2
    // gives 960 by 540 units.
    rt->SetSizeDelta(display / appliedScale_);
    Camera* camera = EventCamera();
    if (!camera) {
        rt->SetRotation(Quaternion::Identity());
        rt->SetLocalScale({appliedScale_, appliedScale_, appliedScale_});
        // One world unit is one pixel here. The pivot is central, so half the display puts the
        // lower left corner at the origin.
        rt->SetPosition({display.x * 0.5f, display.y * 0.5f, 0.0f});
        return;
    }
    const Transform* ct = camera->GetTransform();
    // The world height in view at planeDistance: orthographic size 5 gives 10; a 90 degree field
    // of view at distance 100 gives 200.
    float viewHeight = camera->Orthographic()
                           ? 2.0f * camera->OrthographicSize()
                           : 2.0f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // A height of 200 over 1000 pixels is 0.2 units per pixel, so at scale 2 a canvas unit spans
    // 0.4.
    float unitsPerPixel = display.y > 0.0f ? viewHeight / display.y : 1.0f;
    float s = unitsPerPixel * appliedScale_;
    rt->SetRotation(ct->Rotation());
    rt->SetLocalScale({s, s, s});
    rt->SetPosition(ct->Position() + ct->Forward() * planeDistance);
}

std::vector<Canvas::Item> Canvas::CollectItems() const {
    std::vector<Item> items;
    CanvasGroup::Effect above;
    if (const GameObject* parent = GetGameObject()->Parent())
        above = CanvasGroup::EffectOn(parent);
    // The walk begins at this object, so groups above a nested canvas have to be passed in.
    Collect(GetGameObject(), above, nullptr, items);
    return items;
}

void Canvas::Draw(const RenderContext& context) const {
    float ppu = renderMode == RenderMode::WorldSpace ? 1.0f : appliedScale_;
    const Rect base = BaseClip(context);
    // Null stands for no mask: the backend's clip is left as it is until a masked item comes up.
    const RectMask2D* clipping = nullptr;
    for (const Item& item : CollectItems()) {
        if (item.alpha <= 0.0f)
            continue;
        if (item.mask != clipping) {
            std::optional<Rect> clip = base;
            if (item.mask)
                if (clip = item.mask->PixelClip(context); clip)
                    clip = RectMask2D::Overlap(*clip, base);
            // The backend clip has not changed, so `clipping` stays too, and the next item under
            // this mask is tested afresh.
            if (!clip)
                continue; // masked away entirely
            context.backend.SetClip(*clip);
            clipping = item.mask;
        }
        UiDrawContext ui{context, *this, item.alpha, ppu};
        item.graphic->DrawGraphic(ui);
    }
    // Needed only when the last clip set came from a mask, which would otherwise carry over to
    // later drawing.
    if (clipping)
        context.backend.SetClip(context.camera ? base : Rect{});
}

void Canvas::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("renderMode", renderMode);
    r.Field("sortingOrder", sortingOrder);
    r.Field("worldCamera", worldCamera);
    r.Field("planeDistance", planeDistance);
    // The applied scale is left out because UpdateRoot derives it.
    r.Field("scaleFactor", scaleFactor);
}

} // namespace Engine::UI
