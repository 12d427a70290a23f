#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/ScreenPicker/IVirtualCursor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/input/CallbackContext.h"
#include "platform/shared/Variable.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Canvas;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Tovrin::Module::Input {

/// One cursor on an interface canvas: follows the pointer, moves with a stick, and reports presses. Its
/// graphic shows only for gamepads; for touch and keys it keeps working unseen.
class InputHandler_VirtualCursor : public Engine::Behaviour,
                                   public Tovrin::Core::DuredeHouse::ScreenPicker::IVirtualCursor {
public:
    Shared::StringVariable* currControlScheme = nullptr;
    /// The cursor is disabled while any of these is true.
    std::vector<Shared::BoolVariable*> disableVars;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> cursor;
    Engine::Ref<Engine::UI::Image> cursorImg;
    const Engine::Sprite* spriteCursorIdle = nullptr;
    const Engine::Sprite* spriteCursorDown = nullptr;
    Engine::Event<> onMouseDown;
    Engine::Event<> onMouseUp;
    /// Canvas units per second at full deflection.
    float cursorSpeed = 140.0f;
    Engine::Vector2 mousePos;
    Engine::Vector2 stickDelta;

    /// The cursor's world position, where the house's picker casts from.
    Engine::Vector3 CursorPosition() const override;
    bool IsDisabled() const;

    void OnCursorPos(Engine::CallbackContext context);
    void OnCursorDelta(Engine::CallbackContext context);
    void OnPress(Engine::CallbackContext context);
    void UpdateCursorGraphic();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetSprite(const Engine::Sprite* sprite);

    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Tovrin::Module::Input
