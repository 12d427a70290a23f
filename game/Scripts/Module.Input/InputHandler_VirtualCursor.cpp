/*
 * Drives a canvas cursor from two sources: pointer events place it directly, while stick events
 * store a deflection that LateUpdate turns into motion. Presses swap the sprite and raise
 * onMouseDown and onMouseUp for listeners. The disable variables hold back movement and presses
 * and hide the graphic; the control scheme affects just the graphic. Listeners on these variables
 * live from OnEnable to OnDisable.
 */
#include "game/Scripts/Module.Input/InputHandler_VirtualCursor.h"

#include "game/Scripts/Module.Input/ControlSchemeHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tovrin::Module::Input {

ENGINE_REGISTER(InputHandler_VirtualCursor);

void InputHandler_VirtualCursor::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currControlScheme", currControlScheme);
    r.Field("disableVars", disableVars);
    r.Field("canvas", canvas);
    r.Field("cursor", cursor);
    r.Field("cursorImg", cursorImg);
    r.Field("spriteCursorIdle", spriteCursorIdle);
    r.Field("spriteCursorDown", spriteCursorDown);
    r.Field("onMouseDown", onMouseDown);
    r.Field("onMouseUp", onMouseUp);
    r.Field("cursorSpeed", cursorSpeed);
    r.Method("OnCursorPos", &InputHandler_VirtualCursor::OnCursorPos);
    r.Method("OnCursorDelta", &InputHandler_VirtualCursor::OnCursorDelta);
    r.Method("OnPress", &InputHandler_VirtualCursor::OnPress);
}

Engine::Vector3 InputHandler_VirtualCursor::CursorPosition() const {
    // An empty cursor reference yields a default vector, not an error.
    auto* rect = cursor.Get();
    return rect ? rect->Position() : Engine::Vector3{};
}

// One true variable is enough to disable the cursor. Null entries are skipped, and an empty list
// leaves it enabled.
bool InputHandler_VirtualCursor::IsDisabled() const {
    for (const auto* v : disableVars)
        if (v && v->Value())
            return true;
    return false;
}

void InputHandler_VirtualCursor::OnEnable() {
    SetSprite(spriteCursorIdle);
    // The graphic depends on the scheme and on each disable variable, so all of them lead to the
    // same update, which reads the current values afresh and ignores the ones passed in.
    if (currControlScheme)
        subscriptions_.push_back(currControlScheme->AddListener(
            *this, [this](const std::string&, const std::string&) { UpdateCursorGraphic(); }));
    for (auto* v : disableVars)
        if (v)
            subscriptions_.push_back(
                v->AddListener(*this, [this](const bool&, const bool&) { UpdateCursorGraphic(); }));
    // Sets the graphic from the present values, without waiting for one of them to change.
    UpdateCursorGraphic();
}

void InputHandler_VirtualCursor::OnDisable() {
    // Without this, each new enabling would add a second set of listeners to the first.
    subscriptions_.clear();
}

void InputHandler_VirtualCursor::UpdateCursorGraphic() {
    auto* img = cursorImg.Get();
    if (!img)
        return;
    // A missing variable reads as an empty scheme, which matches neither pad scheme, so the
    // graphic is hidden.
    const std::string scheme = currControlScheme ? currControlScheme->Value() : std::string();
    const bool pad =
        scheme == ControlSchemeHandler::Gamepad || scheme == ControlSchemeHandler::NintendoSwitch;
    img->GetGameObject()->SetActive(pad && !IsDisabled());
}

void InputHandler_VirtualCursor::OnCursorPos(Engine::CallbackContext context) {
    if (context.IsCanceled())
        return;
    // Stored before the disabled check, so mousePos stays current while the cursor itself stands
    // still.
    mousePos = context.ReadValue<Engine::Vector2>();
    if (IsDisabled())
        return;
    auto* c = canvas.Get();
    auto* rect = cursor.Get();
    if (!c || !rect)
        return;
    // The pointer arrives in screen coordinates and must be converted to the canvas's local ones
    // first. If the conversion fails, the cursor stays where it was.
    auto* canvasRect = c->GetComponent<Engine::UI::RectTransform>();
    Engine::Vector2 local;
    if (canvasRect && Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                          *canvasRect, mousePos, c->WorldCamera(), local))
        rect->SetAnchoredPosition(local);
}

// Stores the deflection even while disabled, so a stick still held when the disabling ends moves
// the cursor again from the next LateUpdate.
void InputHandler_VirtualCursor::OnCursorDelta(Engine::CallbackContext context) {
    // Every phase, so that a stick back at rest stops the cursor.
    stickDelta = context.ReadValue<Engine::Vector2>();
}

void InputHandler_VirtualCursor::OnPress(Engine::CallbackContext context) {
    if (context.IsPerformed()) {
        // A press while disabled raises nothing, yet its release still raises onMouseUp, so
        // listeners must cope with a release that had no press.
        if (IsDisabled())
            return;
        SetSprite(spriteCursorDown);
        onMouseDown.Invoke();
    } else if (context.IsCanceled()) {
        // A release always goes out, even while disabled: whatever the press picked up (a cat in the
        // house) must be let go, or it stays held for good.
        SetSprite(spriteCursorIdle);
        onMouseUp.Invoke();
    }
}

void InputHandler_VirtualCursor::LateUpdate() {
    if (IsDisabled())
        return;
    // Scaling by the frame time keeps the speed independent of the frame rate: full deflection at
    // speed 140 over a 0.02 second frame moves the cursor 2.8 units.
    if (auto* rect = cursor.Get())
        rect->SetAnchoredPosition(rect->AnchoredPosition() +
                                  stickDelta * (cursorSpeed * Engine::Time::DeltaTime()));
}

void InputHandler_VirtualCursor::SetSprite(const Engine::Sprite* sprite) {
    if (auto* img = cursorImg.Get())
        img->SetSprite(sprite);
}

} // namespace Tovrin::Module::Input
