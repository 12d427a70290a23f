/*
 * Translates SDL events into the engine's input events and queues them on InputSystem; no device
 * state is changed here directly. Handle sorts by event type, the small lookup functions turn
 * SDL's codes into engine values, and whatever is not window, keyboard, mouse or touch goes on to
 * HandleController. Lookups that find no match return nullopt, and the event is then consumed
 * without queuing anything. The adapter itself remembers only the screen mapping, the open
 * controllers, and whether the mouse is currently acting as a finger.
 */
#include "platform/input/SdlInputAdapter.h"

#include <SDL.h>

#include <optional>

#include "platform/engine/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace Engine {

namespace {

// Letters, the digits 1 to 9 and the function keys are mapped by their distance from the start of
// the range: SDL_SCANCODE_C is 2 past A, so it becomes Key::A plus 2. This needs the Key enum to
// keep each of these runs unbroken and in the same order. The remaining keys are searched in the
// table.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    // SDL places the 0 key after 9, not before 1, so it cannot join the digit range above and has
    // its own row.
    static const std::pair<SDL_Scancode, Key> table[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                         {SDL_SCANCODE_SPACE, Key::Space},
                                                         {SDL_SCANCODE_RETURN, Key::Enter},
                                                         {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
                                                         {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                         {SDL_SCANCODE_TAB, Key::Tab},
                                                         {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                         {SDL_SCANCODE_DELETE, Key::Delete},
                                                         {SDL_SCANCODE_INSERT, Key::Insert},
                                                         {SDL_SCANCODE_HOME, Key::Home},
                                                         {SDL_SCANCODE_END, Key::End},
                                                         {SDL_SCANCODE_PAGEUP, Key::PageUp},
                                                         {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
                                                         {SDL_SCANCODE_LEFT, Key::LeftArrow},
                                                         {SDL_SCANCODE_RIGHT, Key::RightArrow},
                                                         {SDL_SCANCODE_UP, Key::UpArrow},
                                                         {SDL_SCANCODE_DOWN, Key::DownArrow},
                                                         {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                         {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                         {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
                                                         {SDL_SCANCODE_RCTRL, Key::RightCtrl},
                                                         {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                         {SDL_SCANCODE_RALT, Key::RightAlt},
                                                         {SDL_SCANCODE_MINUS, Key::Minus},
                                                         {SDL_SCANCODE_EQUALS, Key::Equals},
                                                         {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
                                                         {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
                                                         {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
                                                         {SDL_SCANCODE_APOSTROPHE, Key::Quote},
                                                         {SDL_SCANCODE_COMMA, Key::Comma},
                                                         {SDL_SCANCODE_PERIOD, Key::Period},
                                                         {SDL_SCANCODE_SLASH, Key::Slash},
                                                         {SDL_SCANCODE_BACKSLASH, Key::Backslash},
                                                         {SDL_SCANCODE_GRAVE, Key::Backquote}};
    for (auto& [sdl, key] : table)
        if (sdl == code)
            return key;
    return std::nullopt;
}

// Face buttons are translated from SDL's letters to compass positions, A being South and Y North.
// Buttons without a case, such as the guide button, yield nullopt and are dropped by
// HandleController.
std::optional<GamepadButton> ButtonOf(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

// SDL's stick y grows downwards; ours grows upwards.
std::optional<std::pair<GamepadAxis, float>> AxisOf(Uint8 axis, Sint16 raw) {
    // A Sint16 runs from -32768 to 32767, so each sign has its own divisor and both ends land
    // exactly on -1 and 1. Dividing by 32767 throughout would push the lowest value slightly below
    // -1.
    float v = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return std::pair{GamepadAxis::LeftX, v};
    case SDL_CONTROLLER_AXIS_LEFTY:
        return std::pair{GamepadAxis::LeftY, -v};
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return std::pair{GamepadAxis::RightX, v};
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return std::pair{GamepadAxis::RightY, -v};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        // SDL reports triggers from 0 to 32767, so the value runs from 0 to 1 and needs no sign
        // change.
        return std::pair{GamepadAxis::LeftTrigger, v};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return std::pair{GamepadAxis::RightTrigger, v};
    default:
        return std::nullopt;
    }
}

// Only three buttons have an engine value; the extra side buttons give nullopt, and Handle then
// queues nothing for them.
std::optional<InputEvent::MouseButton> MouseButtonOf(Uint8 b) {
    if (b == SDL_BUTTON_LEFT)
        return InputEvent::MouseButton::Left;
    if (b == SDL_BUTTON_RIGHT)
        return InputEvent::MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE)
        return InputEvent::MouseButton::Middle;
    return std::nullopt;
}

// The finger id the touch screen gets for the mouse standing in for it.
constexpr int MouseFinger = -100;

} // namespace

// Starts SDL's controller subsystem only if nobody has yet, and remembers having done so, so that
// the destructor shuts down only what was started here. A failure is logged and not fatal:
// keyboard, mouse and touch events are still translated.
SdlInputAdapter::SdlInputAdapter() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            initialisedSubsystem_ = true;
        else
            Log::Warning(std::string("input: no game controller support (") + SDL_GetError() + ")");
    }
}

SdlInputAdapter::~SdlInputAdapter() {
    // Controllers are closed while the subsystem is still running, because quitting it first would
    // leave these handles dangling.
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
    controllers_.clear();
    if (initialisedSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputAdapter::SetScreenSize(int width, int height) {
    // Sizes of zero or less become 1, so the stored dimensions are always positive.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// By default only y changes: with a height of 720, a point 20 below the top becomes 700. A mapper
// replaces the whole conversion, so it has to flip y itself.
Vector2 SdlInputAdapter::ToScreen(int x, int y) const {
    if (mapper_)
        return mapper_(x, y);
    return {static_cast<float>(x), static_cast<float>(height_ - y)};
}

// Touch positions come normalised to the touched window, with y downwards.
Vector2 SdlInputAdapter::TouchToScreen(const SDL_Event& e) const {
    // The stored size is the fallback when the event names no window or the window can no longer
    // be found.
    int w = width_, h = height_;
    if (SDL_Window* window = e.tfinger.windowID ? SDL_GetWindowFromID(e.tfinger.windowID) : nullptr)
        SDL_GetWindowSize(window, &w, &h);
    // Adding 0.5 before the cast rounds to the nearest whole coordinate: 0.4 of a window 722 high
    // is 288.8 and becomes 289, where a bare cast would give 288.
    return ToScreen(static_cast<int>(e.tfinger.x * w + 0.5f), static_cast<int>(e.tfinger.y * h + 0.5f));
}

const char* SdlInputAdapter::LayoutForControllerType(int type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return "SwitchGamepad";
    default:
        return "Gamepad";
    }
}

// Takes SDL's device index, which can shift as controllers come and go. The instance id stays
// fixed while the controller is connected, so it is the key in controllers_ and the device id in
// the queued events. A controller that fails to open is skipped and never announced.
void SdlInputAdapter::OpenController(int joystickIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(joystickIndex);
    if (!c)
        return;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts repeated opens of one controller, so this close gives back only the extra one;
    // the stored handle stays valid and the device is not announced twice.
    if (controllers_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    controllers_[id] = c;
    const char* layout = LayoutForControllerType(SDL_GameControllerGetType(c));
    InputSystem::QueueEvent(InputEvent::DeviceAdded(InputDeviceKind::Gamepad, id, layout));
}

// Takes the instance id, not the device index. Ids that are not in the map are ignored, so a
// removal is queued only for a controller that OpenController announced.
void SdlInputAdapter::CloseController(int instanceId) {
    auto it = controllers_.find(instanceId);
    if (it == controllers_.end())
        return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    InputSystem::QueueEvent(InputEvent::DeviceRemoved(InputDeviceKind::Gamepad, instanceId));
}

// The meaning of "which" depends on the event: a device index when a controller is added, an
// instance id in the other cases. Recognised event types return true even if their button or axis
// has no engine value.
bool SdlInputAdapter::HandleController(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = ButtonOf(e.cbutton.button))
            InputSystem::QueueEvent(e.type == SDL_CONTROLLERBUTTONDOWN
                                        ? InputEvent::GamepadButtonDown(*b, e.cbutton.which)
                                        : InputEvent::GamepadButtonUp(*b, e.cbutton.which));
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (auto a = AxisOf(e.caxis.axis, e.caxis.value))
            InputSystem::QueueEvent(InputEvent::GamepadAxisMove(a->first, a->second, e.caxis.which));
        return true;
    default:
        return false;
    }
}

// A window that loses focus never hears the releases of what was held; release it all, so no key or
// button stays down until it is pressed again.
void SdlInputAdapter::ReleaseEverything() {
    if (Keyboard* keyboard = InputSystem::CurrentKeyboard())
        for (int k = 1; k < static_cast<int>(Key::Count); ++k)
            if (keyboard->IsPressed(static_cast<Key>(k)))
                InputSystem::QueueEvent(InputEvent::KeyUp(static_cast<Key>(k)));
    if (Mouse* mouse = InputSystem::CurrentMouse())
        for (auto b :
             {InputEvent::MouseButton::Left, InputEvent::MouseButton::Right, InputEvent::MouseButton::Middle})
            if (mouse->IsPressed(b))
                InputSystem::QueueEvent(InputEvent::MouseButtonUp(b, mouse->Position()));
    if (mouseAsTouch_) {
        mouseAsTouch_ = false;
        Vector2 at = InputSystem::CurrentMouse() ? InputSystem::CurrentMouse()->Position() : Vector2{};
        InputSystem::QueueEvent(InputEvent::TouchUp(MouseFinger, at));
    }
}

bool SdlInputAdapter::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseEverything();
        // Window events are reported as not input even after a focus loss has queued releases.
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The scancode names the key's place on the keyboard, so bindings do not move with the
        // user's layout. SDL repeats key-down events while a key is held, and these are queued
        // too, so receivers must accept KeyDown for a key that is already down.
        if (auto key = KeyOf(e.key.keysym.scancode))
            InputSystem::QueueEvent(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key)
                                                          : InputEvent::KeyUp(*key));
        return true;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return true; // SDL's copy of a real touch; the finger events carry it
        Vector2 p = ToScreen(e.motion.x, e.motion.y);
        InputSystem::QueueEvent(InputEvent::MouseMove(p));
        // Motion counts as a touch only while the left button is held; plain hovering moves the
        // mouse alone.
        if (mouseAsTouch_)
            InputSystem::QueueEvent(InputEvent::TouchMove(MouseFinger, p));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Skipped for the same reason as in motion: a real finger would otherwise arrive twice,
        // once under its own id and once as MouseFinger.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return true;
        auto b = MouseButtonOf(e.button.button);
        if (!b)
            return true;
        Vector2 p = ToScreen(e.button.x, e.button.y);
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        InputSystem::QueueEvent(down ? InputEvent::MouseButtonDown(*b, p) : InputEvent::MouseButtonUp(*b, p));
        // The left button stands in for a finger on the touch screen.
        if (*b == InputEvent::MouseButton::Left) {
            // The flag follows the left button, so the moves queued between press and release
            // belong to one touch. The mouse event is queued before the touch event in both
            // directions.
            mouseAsTouch_ = down;
            InputSystem::QueueEvent(down ? InputEvent::TouchDown(MouseFinger, p)
                                         : InputEvent::TouchUp(MouseFinger, p));
        }
        return true;
    }
    case SDL_MOUSEWHEEL:
        // The precise fields keep the fractions of a step that smooth wheels and trackpads report
        // and the integer fields lose.
        InputSystem::QueueEvent(InputEvent::MouseScroll({e.wheel.preciseX, e.wheel.preciseY}));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Vector2 p = TouchToScreen(e);
        int finger = static_cast<int>(e.tfinger.fingerId);
        InputSystem::QueueEvent(e.type == SDL_FINGERDOWN ? InputEvent::TouchDown(finger, p)
                                : e.type == SDL_FINGERUP ? InputEvent::TouchUp(finger, p)
                                                         : InputEvent::TouchMove(finger, p));
        return true;
    }
    default:
        // The result of HandleController is also the final answer for event types that nothing
        // here recognises.
        return HandleController(e);
    }
}

} // namespace Engine
