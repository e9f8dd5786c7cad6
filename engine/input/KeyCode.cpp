// One table holds every key we name: code, saved name, prompt name and the physical SDL scancode.
#include "engine/input/KeyCode.h"

#include <array>
#include <charconv>

namespace eng {
namespace {

// Converts between key codes, their names and SDL scancodes, all from one constant table. Lookups
// by code or name scan the rows and take the first match. The way from scancode to code goes
// through an array filled from the same rows on first use. A new key therefore needs just one row
// here, besides its KeyCode value.
struct KeyRow {
    KeyCode code;
    // KeyCodeFromName looks saved text up by this name, so changing it makes text saved under the
    // old name resolve to None, unless that text matches another entry.
    std::string_view name;
    std::string_view element;
    SDL_Scancode scancode;
};

// A function-like macro expands only before an opening parenthesis, so the row for the letter K
// can pass K as an argument without expanding it again.
#define K(code, name, element, sc) \
    KeyRow { KeyCode::code, name, element, sc }
// Each code, name and scancode should appear once: a repeated code or name resolves to its first
// row, a repeated scancode to its last. Rows with SDL_SCANCODE_UNKNOWN, such as the mouse buttons,
// have names but cannot be reached from a scancode. The two Command codes are among them, since
// LGUI and RGUI belong to the Windows rows.
constexpr KeyRow kRows[] = {
    K(Backspace, "Backspace", "Backspace", SDL_SCANCODE_BACKSPACE),
    K(Tab, "Tab", "Tab", SDL_SCANCODE_TAB),
    K(Clear, "Clear", "Clear", SDL_SCANCODE_CLEAR),
    K(Return, "Return", "Enter", SDL_SCANCODE_RETURN),
    K(Pause, "Pause", "Pause", SDL_SCANCODE_PAUSE),
    K(Escape, "Escape", "Escape", SDL_SCANCODE_ESCAPE),
    K(Space, "Space", "Space", SDL_SCANCODE_SPACE),
    K(Quote, "Quote", "'", SDL_SCANCODE_APOSTROPHE),
    K(Comma, "Comma", ",", SDL_SCANCODE_COMMA),
    K(Minus, "Minus", "-", SDL_SCANCODE_MINUS),
    K(Period, "Period", ".", SDL_SCANCODE_PERIOD),
    K(Slash, "Slash", "/", SDL_SCANCODE_SLASH),
    K(Alpha0, "Alpha0", "0", SDL_SCANCODE_0),
    K(Alpha1, "Alpha1", "1", SDL_SCANCODE_1),
    K(Alpha2, "Alpha2", "2", SDL_SCANCODE_2),
    K(Alpha3, "Alpha3", "3", SDL_SCANCODE_3),
    K(Alpha4, "Alpha4", "4", SDL_SCANCODE_4),
    K(Alpha5, "Alpha5", "5", SDL_SCANCODE_5),
    K(Alpha6, "Alpha6", "6", SDL_SCANCODE_6),
    K(Alpha7, "Alpha7", "7", SDL_SCANCODE_7),
    K(Alpha8, "Alpha8", "8", SDL_SCANCODE_8),
    K(Alpha9, "Alpha9", "9", SDL_SCANCODE_9),
    K(Semicolon, "Semicolon", ";", SDL_SCANCODE_SEMICOLON),
    K(Equals, "Equals", "=", SDL_SCANCODE_EQUALS),
    K(LeftBracket, "LeftBracket", "[", SDL_SCANCODE_LEFTBRACKET),
    K(Backslash, "Backslash", "\\", SDL_SCANCODE_BACKSLASH),
    K(RightBracket, "RightBracket", "]", SDL_SCANCODE_RIGHTBRACKET),
    K(BackQuote, "BackQuote", "`", SDL_SCANCODE_GRAVE),
    K(A, "A", "A", SDL_SCANCODE_A),
    K(B, "B", "B", SDL_SCANCODE_B),
    K(C, "C", "C", SDL_SCANCODE_C),
    K(D, "D", "D", SDL_SCANCODE_D),
    K(E, "E", "E", SDL_SCANCODE_E),
    K(F, "F", "F", SDL_SCANCODE_F),
    K(G, "G", "G", SDL_SCANCODE_G),
    K(H, "H", "H", SDL_SCANCODE_H),
    K(I, "I", "I", SDL_SCANCODE_I),
    K(J, "J", "J", SDL_SCANCODE_J),
    K(K, "K", "K", SDL_SCANCODE_K),
    K(L, "L", "L", SDL_SCANCODE_L),
    K(M, "M", "M", SDL_SCANCODE_M),
    K(N, "N", "N", SDL_SCANCODE_N),
    K(O, "O", "O", SDL_SCANCODE_O),
    K(P, "P", "P", SDL_SCANCODE_P),
    K(Q, "Q", "Q", SDL_SCANCODE_Q),
    K(R, "R", "R", SDL_SCANCODE_R),
    K(S, "S", "S", SDL_SCANCODE_S),
    K(T, "T", "T", SDL_SCANCODE_T),
    K(U, "U", "U", SDL_SCANCODE_U),
    K(V, "V", "V", SDL_SCANCODE_V),
    K(W, "W", "W", SDL_SCANCODE_W),
    K(X, "X", "X", SDL_SCANCODE_X),
    K(Y, "Y", "Y", SDL_SCANCODE_Y),
    K(Z, "Z", "Z", SDL_SCANCODE_Z),
    K(Delete, "Delete", "Delete", SDL_SCANCODE_DELETE),
    K(Keypad0, "Keypad0", "Keypad 0", SDL_SCANCODE_KP_0),
    K(Keypad1, "Keypad1", "Keypad 1", SDL_SCANCODE_KP_1),
    K(Keypad2, "Keypad2", "Keypad 2", SDL_SCANCODE_KP_2),
    K(Keypad3, "Keypad3", "Keypad 3", SDL_SCANCODE_KP_3),
    K(Keypad4, "Keypad4", "Keypad 4", SDL_SCANCODE_KP_4),
    K(Keypad5, "Keypad5", "Keypad 5", SDL_SCANCODE_KP_5),
    K(Keypad6, "Keypad6", "Keypad 6", SDL_SCANCODE_KP_6),
    K(Keypad7, "Keypad7", "Keypad 7", SDL_SCANCODE_KP_7),
    K(Keypad8, "Keypad8", "Keypad 8", SDL_SCANCODE_KP_8),
    K(Keypad9, "Keypad9", "Keypad 9", SDL_SCANCODE_KP_9),
    K(KeypadPeriod, "KeypadPeriod", "Keypad .", SDL_SCANCODE_KP_PERIOD),
    K(KeypadDivide, "KeypadDivide", "Keypad /", SDL_SCANCODE_KP_DIVIDE),
    K(KeypadMultiply, "KeypadMultiply", "Keypad *", SDL_SCANCODE_KP_MULTIPLY),
    K(KeypadMinus, "KeypadMinus", "Keypad -", SDL_SCANCODE_KP_MINUS),
    K(KeypadPlus, "KeypadPlus", "Keypad +", SDL_SCANCODE_KP_PLUS),
    K(KeypadEnter, "KeypadEnter", "Keypad Enter", SDL_SCANCODE_KP_ENTER),
    K(KeypadEquals, "KeypadEquals", "Keypad =", SDL_SCANCODE_KP_EQUALS),
    K(UpArrow, "UpArrow", "Up Arrow", SDL_SCANCODE_UP),
    K(DownArrow, "DownArrow", "Down Arrow", SDL_SCANCODE_DOWN),
    K(RightArrow, "RightArrow", "Right Arrow", SDL_SCANCODE_RIGHT),
    K(LeftArrow, "LeftArrow", "Left Arrow", SDL_SCANCODE_LEFT),
    K(Insert, "Insert", "Insert", SDL_SCANCODE_INSERT),
    K(Home, "Home", "Home", SDL_SCANCODE_HOME),
    K(End, "End", "End", SDL_SCANCODE_END),
    K(PageUp, "PageUp", "Page Up", SDL_SCANCODE_PAGEUP),
    K(PageDown, "PageDown", "Page Down", SDL_SCANCODE_PAGEDOWN),
    K(F1, "F1", "F1", SDL_SCANCODE_F1),
    K(F2, "F2", "F2", SDL_SCANCODE_F2),
    K(F3, "F3", "F3", SDL_SCANCODE_F3),
    K(F4, "F4", "F4", SDL_SCANCODE_F4),
    K(F5, "F5", "F5", SDL_SCANCODE_F5),
    K(F6, "F6", "F6", SDL_SCANCODE_F6),
    K(F7, "F7", "F7", SDL_SCANCODE_F7),
    K(F8, "F8", "F8", SDL_SCANCODE_F8),
    K(F9, "F9", "F9", SDL_SCANCODE_F9),
    K(F10, "F10", "F10", SDL_SCANCODE_F10),
    K(F11, "F11", "F11", SDL_SCANCODE_F11),
    K(F12, "F12", "F12", SDL_SCANCODE_F12),
    K(F13, "F13", "F13", SDL_SCANCODE_F13),
    K(F14, "F14", "F14", SDL_SCANCODE_F14),
    K(F15, "F15", "F15", SDL_SCANCODE_F15),
    K(Numlock, "Numlock", "Num Lock", SDL_SCANCODE_NUMLOCKCLEAR),
    K(CapsLock, "CapsLock", "Caps Lock", SDL_SCANCODE_CAPSLOCK),
    K(ScrollLock, "ScrollLock", "Scroll Lock", SDL_SCANCODE_SCROLLLOCK),
    K(RightShift, "RightShift", "Right Shift", SDL_SCANCODE_RSHIFT),
    K(LeftShift, "LeftShift", "Left Shift", SDL_SCANCODE_LSHIFT),
    K(RightControl, "RightControl", "Right Control", SDL_SCANCODE_RCTRL),
    K(LeftControl, "LeftControl", "Left Control", SDL_SCANCODE_LCTRL),
    K(RightAlt, "RightAlt", "Right Alt", SDL_SCANCODE_RALT),
    K(LeftAlt, "LeftAlt", "Left Alt", SDL_SCANCODE_LALT),
    K(RightCommand, "RightCommand", "Right Command", SDL_SCANCODE_UNKNOWN),
    K(LeftCommand, "LeftCommand", "Left Command", SDL_SCANCODE_UNKNOWN),
    K(LeftWindows, "LeftWindows", "Left Windows", SDL_SCANCODE_LGUI),
    K(RightWindows, "RightWindows", "Right Windows", SDL_SCANCODE_RGUI),
    K(AltGr, "AltGr", "Alt Gr", SDL_SCANCODE_MODE),
    K(Help, "Help", "Help", SDL_SCANCODE_HELP),
    K(Print, "Print", "Print Screen", SDL_SCANCODE_PRINTSCREEN),
    K(SysReq, "SysReq", "SysReq", SDL_SCANCODE_SYSREQ),
    K(Break, "Break", "Break", SDL_SCANCODE_UNKNOWN),
    K(Menu, "Menu", "Menu", SDL_SCANCODE_MENU),
    K(Mouse0, "Mouse0", "Left Mouse Button", SDL_SCANCODE_UNKNOWN),
    K(Mouse1, "Mouse1", "Right Mouse Button", SDL_SCANCODE_UNKNOWN),
    K(Mouse2, "Mouse2", "Middle Mouse Button", SDL_SCANCODE_UNKNOWN),
    K(Mouse3, "Mouse3", "Mouse Button 3", SDL_SCANCODE_UNKNOWN),
    K(Mouse4, "Mouse4", "Mouse Button 4", SDL_SCANCODE_UNKNOWN),
    K(Mouse5, "Mouse5", "Mouse Button 5", SDL_SCANCODE_UNKNOWN),
    K(Mouse6, "Mouse6", "Mouse Button 6", SDL_SCANCODE_UNKNOWN),
};
#undef K

// Returns a pointer into the static table, which stays valid for the whole run, or null for a code
// without a row, KeyCode::None among them.
const KeyRow* RowOf(KeyCode code) {
    for (const auto& r : kRows)
        if (r.code == code) return &r;
    return nullptr;
}

// Scancode → code, built once: scancodes are small dense integers.
const std::array<KeyCode, SDL_NUM_SCANCODES>& ScancodeTable() {
    // A function-local static is built on the first call, and the language guarantees this happens
    // once even if several threads arrive together.
    static const auto table = [] {
        std::array<KeyCode, SDL_NUM_SCANCODES> t{};
        // Marks scancodes without a row explicitly, so the result does not depend on None having
        // the value zero.
        t.fill(KeyCode::None);
        // Rows without a scancode are left out because they would all write to the slot of
        // SDL_SCANCODE_UNKNOWN. The last of them is Mouse6, so an unknown key would otherwise read
        // as that mouse button.
        for (const auto& r : kRows)
            if (r.scancode != SDL_SCANCODE_UNKNOWN) t[r.scancode] = r.code;
        return t;
    }();
    return table;
}

}  // namespace

// The view points at a string literal, so it may be kept. A code without a row gives an empty
// view, which KeyCodeFromName turns into None.
std::string_view KeyCodeName(KeyCode code) {
    const KeyRow* r = RowOf(code);
    return r ? r->name : std::string_view{};
}

std::string KeyElementName(KeyCode code) {
    if (const KeyRow* r = RowOf(code)) return std::string(r->element);
    // A code without a row still gets a readable label: value 999 would become "Key 999". That
    // label is for display, as KeyCodeFromName does not parse it back. to_chars adds no
    // terminator, hence the range up to res.ptr.
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int>(code));
    return "Key " + std::string(buf, res.ptr);
}

KeyCode KeyCodeFromName(std::string_view name) {
    if (name.empty()) return KeyCode::None;
    // Accepts the saved name as well as the prompt name, so "Return" and "Enter" both give
    // KeyCode::Return. The match is exact and case-sensitive: "enter" gives None.
    for (const auto& r : kRows)
        if (r.name == name || r.element == name) return r.code;
    return KeyCode::None;
}

KeyCode KeyCodeFromScancode(SDL_Scancode scancode) {
    // The scancode becomes an array index next, so values outside the table must stop here. One
    // inside the range but without a row reads None from the table.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return KeyCode::None;
    return ScancodeTable()[scancode];
}

SDL_Scancode ScancodeFromKeyCode(KeyCode code) {
    const KeyRow* r = RowOf(code);
    // SDL_SCANCODE_UNKNOWN covers two cases the caller cannot tell apart: a code without a row,
    // and one like Mouse0 or LeftCommand whose row has no scancode. For the others the trip back
    // works: LeftShift gives SDL_SCANCODE_LSHIFT, which gives LeftShift.
    return r ? r->scancode : SDL_SCANCODE_UNKNOWN;
}

}  // namespace eng
