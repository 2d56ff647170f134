/*
 * Turns SDL keycodes and scancodes into the runtime's own key codes and key locations. Keys whose
 * codes run on without gaps (letters, digits, function keys, number-pad digits) are worked out by
 * offset, and the rest are looked up in a hash table. The results depend on the arguments alone,
 * as the table never changes once built.
 */
#include "platform/runtime/SdlKeys.h"

#include "platform/runtime/KeyCodes.h"

#include <SDL.h>

#include <unordered_map>

namespace gw {

namespace {
const std::unordered_map<int32_t, uint32_t>& table() {
    using namespace keys;
    // Built on the first call and only read afterwards. Several SDL keys may share one code: both
    // Shift keys give SHIFT, so left and right can be told apart only through
    // keyLocationFromSdl().
    static const std::unordered_map<int32_t, uint32_t> t = {
        {SDLK_BACKSPACE, BACKSPACE},
        {SDLK_TAB, TAB},
        {SDLK_RETURN, ENTER},
        {SDLK_RETURN2, ENTER},
        {SDLK_LSHIFT, SHIFT},
        {SDLK_RSHIFT, SHIFT},
        {SDLK_LCTRL, CONTROL},
        {SDLK_RCTRL, CONTROL},
        {SDLK_LALT, ALTERNATE},
        {SDLK_RALT, ALTERNATE},
        {SDLK_LGUI, 15},
        {SDLK_RGUI, 15},
        {SDLK_CAPSLOCK, CAPS_LOCK},
        {SDLK_NUMLOCKCLEAR, 144},
        {SDLK_ESCAPE, ESCAPE},
        {SDLK_SPACE, SPACE},
        {SDLK_PAGEUP, PAGE_UP},
        {SDLK_PAGEDOWN, PAGE_DOWN},
        {SDLK_END, END},
        {SDLK_HOME, HOME},
        {SDLK_LEFT, LEFT},
        {SDLK_UP, UP},
        {SDLK_RIGHT, RIGHT},
        {SDLK_DOWN, DOWN},
        {SDLK_INSERT, INSERT},
        {SDLK_DELETE, DELETE},
        {SDLK_SEMICOLON, SEMICOLON},
        {SDLK_EQUALS, EQUAL},
        {SDLK_COMMA, COMMA},
        {SDLK_MINUS, MINUS},
        {SDLK_PERIOD, PERIOD},
        {SDLK_SLASH, SLASH},
        {SDLK_BACKQUOTE, BACKQUOTE},
        {SDLK_LEFTBRACKET, LEFTBRACKET},
        {SDLK_BACKSLASH, BACKSLASH},
        {SDLK_RIGHTBRACKET, RIGHTBRACKET},
        {SDLK_QUOTE, QUOTE},
        {SDLK_KP_MULTIPLY, NUMPAD_MULTIPLY},
        {SDLK_KP_PLUS, NUMPAD_ADD},
        {SDLK_KP_ENTER, NUMPAD_ENTER},
        {SDLK_KP_MINUS, NUMPAD_SUBTRACT},
        {SDLK_KP_PERIOD, NUMPAD_DECIMAL},
        {SDLK_KP_DIVIDE, NUMPAD_DIVIDE},
        // Remote and media keys as SDL reports them.
        {SDLK_AC_BACK, BACK},
        {SDLK_MENU, MENU},
        {SDLK_APPLICATION, MENU},
        {SDLK_AC_SEARCH, SEARCH},
        {SDLK_AUDIOPLAY, PLAY_PAUSE},
        {SDLK_AUDIOSTOP, STOP},
        {SDLK_AUDIONEXT, NEXT},
        {SDLK_AUDIOPREV, PREVIOUS},
        {SDLK_AUDIOFASTFORWARD, FAST_FORWARD},
        {SDLK_AUDIOREWIND, REWIND},
    };
    return t;
}
} // namespace

uint32_t keyCodeFromSdl(int32_t key, int32_t scancode) {
    // SDL's letter keycodes are consecutive, so the offset carries over: SDLK_c gives A + 2. The
    // codes from A onwards must stay consecutive too.
    if (key >= SDLK_a && key <= SDLK_z) return keys::A + static_cast<uint32_t>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return keys::NUMBER_0 + static_cast<uint32_t>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return keys::F1 + static_cast<uint32_t>(key - SDLK_F1);
    // SDL's keycodes leave a gap between F12 and F13, hence a second range. SDLK_F14 gives F1 + 12
    // + 1, continuing from F12 at F1 + 11.
    if (key >= SDLK_F13 && key <= SDLK_F15) return keys::F1 + 12 + static_cast<uint32_t>(key - SDLK_F13);
    // Number-pad digits are recognised by scancode. SDL numbers them 1 to 9 and then 0, so 0 needs
    // its own test; KP_3 gives NUMPAD_0 + 1 + 2.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return keys::NUMPAD_0 + 1 + static_cast<uint32_t>(scancode - SDL_SCANCODE_KP_1);
    if (scancode == SDL_SCANCODE_KP_0) return keys::NUMPAD_0;
    auto it = table().find(key);
    return it == table().end() ? 0 : it->second;
}

int keyLocationFromSdl(int32_t scancode) {
    switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_LGUI:
        return 1;
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_RGUI:
        return 2;
    default:
        // SDL's scancodes from KP_DIVIDE to KP_PERIOD form one run that includes Enter and the
        // digits. Num Lock lies just before it and so gives 0.
        return scancode >= SDL_SCANCODE_KP_DIVIDE && scancode <= SDL_SCANCODE_KP_PERIOD ? 3 : 0;
    }
}

} // namespace gw
