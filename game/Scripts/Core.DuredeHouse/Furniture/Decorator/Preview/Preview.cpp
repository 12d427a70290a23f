/*
 * Implements two previews that tint between normalColor and previewColor, either at once or as a
 * tween. The sprite version colours its own renderer. The mesh version colours shared materials,
 * so it remembers whether a tint is on and takes it back when disabled. Both kill the running
 * tween before starting a change, so two fades do not compete for one colour.
 */
#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Preview/Preview_MeshRenderer.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Preview/Preview_SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview {

ENGINE_REGISTER(Preview_SpriteRenderer);
ENGINE_REGISTER(Preview_MeshRenderer);

namespace {
// Without a config the tween lasts 0 s and is linear.
float DurationOf(const Brasko::Data::DefaultTweenConfig* c) {
    return c ? c->duration : 0.0f;
}
::Tween::Ease EaseOf(const Brasko::Data::DefaultTweenConfig* c) {
    return c ? c->ease : ::Tween::Ease::Linear;
}
} // namespace

void Preview_SpriteRenderer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("render", render);
    r.Field("normalColor", normalColor);
    r.Field("previewColor", previewColor);
    r.Field("colorTweenConfig", colorTweenConfig);
}

// No colour is restored here, unlike in the mesh version: the tint sits on this renderer alone,
// not on a material other pieces use.
void Preview_SpriteRenderer::OnDisable() {
    _tweener.Kill();
}

void Preview_SpriteRenderer::TogglePreview(bool enable, bool skipAnim) {
    // Comes before the skipAnim branch too, or a running fade would overwrite the colour set at
    // once.
    _tweener.Kill();
    if (!render)
        return;
    const Engine::Color color = enable ? previewColor : normalColor;
    if (skipAnim) {
        render->SetColor(color);
        return;
    }
    _tweener = ::Tween::Tint(render.Get(), color, DurationOf(colorTweenConfig))
                   .SetEase(EaseOf(colorTweenConfig))
                   .SetLink(GetGameObject());
}

void Preview_MeshRenderer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("renders", renders);
    r.Field("normalColor", normalColor);
    r.Field("previewColor", previewColor);
    r.Field("colorTweenConfig", colorTweenConfig);
}

// Changes the material itself, so everything drawn with it changes colour. Renderers that are gone
// or have no material are skipped.
void Preview_MeshRenderer::SetAll(Engine::Color color) {
    for (const auto& render : renders)
        if (render && render->SharedMaterial())
            render->SharedMaterial()->SetColor(color);
}

void Preview_MeshRenderer::OnDisable() {
    _seq.Kill();
    // The piece was hidden with its preview on: every other piece drawn with these materials would
    // keep the tint.
    if (tinted_) {
        SetAll(normalColor);
        tinted_ = false;
    }
}

void Preview_MeshRenderer::TogglePreview(bool enable, bool skipAnim) {
    _seq.Kill();
    // Set when the fade starts and not when it ends, so that hiding the piece while the tint is
    // still coming in also restores normalColor.
    tinted_ = enable;
    const Engine::Color color = enable ? previewColor : normalColor;
    if (skipAnim) {
        SetAll(color);
        return;
    }
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    // Join lets the fades run side by side. Two renderers with the same material give it two
    // tweens, both to the same colour.
    for (const auto& render : renders)
        if (render && render->SharedMaterial())
            _seq.Join(::Tween::Tint(render->SharedMaterial(), color, DurationOf(colorTweenConfig))
                          .SetEase(EaseOf(colorTweenConfig)));
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview
