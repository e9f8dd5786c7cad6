// Key codes of the keyboard as the game stores and shows them: the classic numbering (Space 32, letters
// 97-122, keypad from 256, arrows 273-276, modifiers 303-308), one name table for saving and one for
// prompts, and the translation from SDL2 scancodes.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <string>
#include <string_view>

namespace eng {

// Only the codes we bind or name; any other int value is a valid but unnamed key.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    RightCommand = 309,
    LeftCommand = 310,
    LeftWindows = 311,
    RightWindows = 312,
    AltGr = 313,
    Help = 315,
    Print = 316,
    SysReq = 317,
    Break = 318,
    Menu = 319,
    // Mouse buttons share the numbering so "any key" and raw polling see them too.
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
};

constexpr int kKeyCodeLimit = 330;  // one past the highest code we track

// Saved names: "Space", "Return", "LeftAlt", "Alpha1", "Keypad1", "A", "UpArrow"; empty for unnamed codes.
std::string_view KeyCodeName(KeyCode code);
// Prompt names: "Space", "Enter", "Left Alt", "1", "Keypad 1", "A", "Up Arrow"; "Key n" for unnamed codes.
std::string KeyElementName(KeyCode code);
// Either table, exact match; None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
// Physical key position to our code (layout independent, so WASD stays WASD); None when we do not track it.
KeyCode KeyCodeFromScancode(SDL_Scancode scancode);
SDL_Scancode ScancodeFromKeyCode(KeyCode code);

}  // namespace eng
