/*
 * Declares the preview for a piece drawn by a single sprite renderer, switched between two set
 * colours.
 */
#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPreview.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview {

/// Tints one sprite renderer as a preview.
class Preview_SpriteRenderer : public Engine::Behaviour, public IPreview {
public:
    void TogglePreview(bool enable, bool skipAnim) override;
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::SpriteRenderer> render;
    // Set when the preview is switched off; the renderer's earlier colour is not remembered.
    Engine::Color normalColor = Engine::Color::White();
    // Equal to normalColor by default, so the preview is invisible until one of them is changed.
    Engine::Color previewColor = Engine::Color::White();
    // May be null, in which case an animated change takes 0 s.
    const Brasko::Data::DefaultTweenConfig* colorTweenConfig = nullptr;

protected:
    void OnDisable() override;

private:
    ::Tween::Tween _tweener;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Preview
