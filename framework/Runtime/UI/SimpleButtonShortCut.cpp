/*
 * Polls one key each frame and, on the frame it goes down, invokes the click event of the button
 * found in Awake. Key None turns the shortcut off.
 */
#include "framework/Runtime/UI/SimpleButtonShortCut.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace Brasko::UI {

ENGINE_REGISTER(SimpleButtonShortCut);

void SimpleButtonShortCut::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("shortCutKey", shortCutKey);
    r.Field("mode", mode);
}

void SimpleButtonShortCut::Awake() {
    _button = GetComponent<Engine::UI::Button>();
}

void SimpleButtonShortCut::Update() {
    if (shortCutKey == Engine::Key::None || !Engine::InputSystem::KeyDownThisFrame(shortCutKey))
        return;
    // EnableOnly tests the object's own active flag, not whether the button is interactable.
    if (mode != Mode::Always && !GetGameObject()->ActiveSelf())
        return;
    if (auto* button = _button.Get())
        button->onClick.Invoke();
}

} // namespace Brasko::UI
