/*
 * Keeps one process-wide list of passes and one backend, and draws a frame with them. RenderFrame
 * publishes the backend's size, runs the pre-render passes, begins the frame, lets DrawCamera
 * handle each camera, then runs the overlay passes and ends the frame. SetBackend hooks
 * RenderFrame into the render phase, while the Add functions fill the lists that it walks. Those
 * loops run over the live vectors, so a pass must not add to or remove from its own list while it
 * runs.
 */
#include "platform/render/Graphics.h"

#include <utility>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSorting.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"

namespace Engine {
namespace {

// Which function is set depends on the list: entries in the pre list carry `pre`, those in the
// other two carry `pass`.
struct PassEntry {
    int id;
    std::function<void()> pre;
    Graphics::Pass pass;
};

struct State {
    std::unique_ptr<RenderBackend> backend;
    std::vector<PassEntry> pre, camera, overlay;
    std::shared_ptr<Texture2D> lastCapture;
    bool captureStale = true;
    Subscription render; // held while a backend is set
    std::int64_t frames = 0;
    int nextPass = 1;
};

// Kept for the whole run: passes are registered from static initialisers of other files.
State& S() {
    static auto* state = new State();
    return *state;
}

// The layer picks one bit of the mask, so layer 5 needs bit value 32; the `& 31` keeps the shift
// within the width of an int.
bool Visible(const Camera& camera, const Renderer& r) {
    return (camera.cullingMask & (1 << (r.GetGameObject()->Layer() & 31))) != 0;
}

void DrawCamera(Camera& camera, RenderBackend& backend, Vector2Int size) {
    RenderContext ctx{backend, &camera, size};
    Rect px = camera.PixelRect();
    // PixelRect measures y from the bottom and the backend from the top: on a 720 high screen, a
    // viewport with y 0 and height 360 gets a clip starting at 360.
    Rect clip{px.x, static_cast<float>(size.y) - px.y - px.height, px.width, px.height};
    backend.SetClip(clip);
    if (camera.clearFlags == CameraClearFlags::SolidColor)
        backend.FillRect(clip, camera.backgroundColor);
    std::vector<Renderer*> visible;
    for (Renderer* r : Renderer::EnabledRenderers())
        if (r->IsActiveAndEnabled() && Visible(camera, *r))
            visible.push_back(r);
    for (Renderer* r : RenderSorting::Order(visible, camera))
        r->Draw(ctx);
    // The effect comes before the camera passes, so what those passes draw is not graded.
    if (auto* effect = camera.GetComponent<ImageEffect>(); effect && effect->IsActiveAndEnabled())
        effect->Apply(ctx, clip);
    for (auto& p : S().camera)
        p.pass(ctx);
    backend.SetClip({});
}

// Each run (each test world) starts from a plain screen of the backend's size, without the overrides a
// previous run left (safe area, orientation).
const bool ResetRegistered = [] {
    FrameHooks::AddResetHook([] {
        Screen::SetSafeAreaOverride(std::nullopt);
        Screen::SetOrientationOverride(std::nullopt);
        if (S().backend)
            Screen::SetSize(S().backend->Size());
    }).Release();
    return true;
}();

// Ids are unique across the three lists, so searching all of them removes at most one entry.
void RemovePass(int id) {
    auto& s = S();
    for (auto* list : {&s.pre, &s.camera, &s.overlay})
        std::erase_if(*list, [id](const PassEntry& e) { return e.id == id; });
}

// The state is never destroyed, so a pass's subscription may end at any time, program exit included.
Subscription AddTo(std::vector<PassEntry>& list, PassEntry entry) {
    // Ids are never reused, so ending an old subscription cannot take away a later pass.
    int id = S().nextPass++;
    entry.id = id;
    list.push_back(std::move(entry));
    return Subscription([id] { RemovePass(id); });
}

} // namespace

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    auto& s = S();
    s.backend = std::move(backend);
    s.lastCapture.reset();
    if (s.backend) {
        Screen::SetSize(s.backend->Size());
        // Replacing one backend by another keeps the existing hook; a second one would draw each
        // frame twice.
        if (!s.render)
            s.render = FrameHooks::Add(FramePhase::Render, [] { RenderFrame(); });
    } else {
        s.render.Reset();
    }
}

RenderBackend* Graphics::Backend() {
    return S().backend.get();
}

void Graphics::RenderFrame() {
    auto& s = S();
    if (!s.backend)
        return;
    RenderBackend& backend = *s.backend;
    Vector2Int size = backend.Size();
    // Set before the pre-render passes, so that layout work there sees this frame's size.
    Screen::SetSize(size);
    for (auto& p : s.pre)
        p.pre();
    backend.BeginFrame(Color::Black());
    for (Camera* camera : Camera::AllCameras())
        DrawCamera(*camera, backend, size);
    RenderContext overlay{backend, nullptr, size};
    for (auto& p : s.overlay)
        p.pass(overlay);
    s.captureStale = true;
    backend.EndFrame();
    ++s.frames;
}

std::shared_ptr<Texture2D> Graphics::Capture() {
    auto& s = S();
    if (!s.backend || s.frames == 0)
        return nullptr;
    // Repeated calls between two frames share one texture; a null result is not kept and is asked
    // for again.
    if (s.captureStale || !s.lastCapture) {
        s.lastCapture = s.backend->Capture();
        s.captureStale = false;
    }
    return s.lastCapture;
}

std::int64_t Graphics::FramesRendered() {
    return S().frames;
}

Subscription Graphics::AddPreRenderPass(std::function<void()> pass) {
    return AddTo(S().pre, {0, std::move(pass), {}});
}
Subscription Graphics::AddCameraPass(Pass pass) {
    return AddTo(S().camera, {0, {}, std::move(pass)});
}
Subscription Graphics::AddOverlayPass(Pass pass) {
    return AddTo(S().overlay, {0, {}, std::move(pass)});
}

} // namespace Engine
