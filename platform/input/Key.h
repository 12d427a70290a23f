#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Keyboard keys by their place on a US layout (WASD stays WASD on any layout).
enum class Key : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, Backquote,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumpadEnter,
    Count
};

/// The key's name in bindings and scripts ("leftArrow", "a", "enter", "digit1", "f5").
std::string_view KeyName(Key key);
/// The key of a name; none for an unknown one. Names are matched without regard to case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Engine
