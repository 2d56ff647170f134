#pragma once

#include <cstdint>

namespace gw::keys {

// The classic runtime's key codes, which the stage's key events carry.
constexpr uint32_t BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALTERNATE = 18,
                   CAPS_LOCK = 20, ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36,
                   LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46;
constexpr uint32_t NUMBER_0 = 48, A = 65, Z = 90;
constexpr uint32_t NUMPAD_0 = 96, NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107, NUMPAD_ENTER = 108,
                   NUMPAD_SUBTRACT = 109, NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111;
constexpr uint32_t F1 = 112; // F1..F15 = 112..126
constexpr uint32_t SEMICOLON = 186, EQUAL = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191,
                   BACKQUOTE = 192, LEFTBRACKET = 219, BACKSLASH = 220, RIGHTBRACKET = 221, QUOTE = 222;
// TV remote and phone keys: 16777216 + their place in the list "red", "green", "yellow", "blue",
// "channel_up", ... "search", "play_pause".
constexpr uint32_t TV_FIRST = 16777216, PLAY = 16777223, PAUSE = 16777224, STOP = 16777225,
                   FAST_FORWARD = 16777226, REWIND = 16777227, NEXT = 16777230, PREVIOUS = 16777231,
                   MENU = 16777234, BACK = 16777238, SEARCH = 16777247, PLAY_PAUSE = 16777248;

} // namespace gw::keys
