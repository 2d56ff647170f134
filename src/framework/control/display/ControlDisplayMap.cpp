/*
 * Builds the six shared icon maps once, during static initialization, and answers lookups by name.
 * Static initializers in other source files must not read them, as the order between source files
 * is not fixed.
 */
#include "framework/control/display/ControlDisplayMap.h"

ControlDisplayMap ControlDisplayMap::keyboard() {
    std::map<std::string, int, std::less<>> m;
    // With FRAME_A at 1, "c" gets frame 3 and "z" gets 26.
    for (int i = 0; i < 26; ++i)
        m[std::string(1, static_cast<char>('a' + i))] = FRAME_A + i;
    m["up"] = FRAME_UP;
    m["down"] = FRAME_DOWN;
    m["left"] = FRAME_LEFT;
    m["right"] = FRAME_RIGHT;
    return ControlDisplayMap(std::move(m));
}

// The four frames must be consecutive in the order down, right, left, up: from 35, "action_left"
// gets 37.
ControlDisplayMap ControlDisplayMap::faceButtons(int first) {
    return ControlDisplayMap({{"action_down", first},
                              {"action_right", first + 1},
                              {"action_left", first + 2},
                              {"action_up", first + 3}});
}

const ControlDisplayMap ControlDisplayMap::MAP_KEYBOARD = ControlDisplayMap::keyboard();
const ControlDisplayMap ControlDisplayMap::MAP_TOUCH = ControlDisplayMap({{"mouse", FRAME_TOUCH}});
const ControlDisplayMap ControlDisplayMap::MAP_GAMEPAD = ControlDisplayMap::faceButtons(FRAME_GAMEPAD_A);
const ControlDisplayMap ControlDisplayMap::MAP_XBOX = ControlDisplayMap::faceButtons(FRAME_XBOX_A);
const ControlDisplayMap ControlDisplayMap::MAP_PLAYSTATION =
    ControlDisplayMap::faceButtons(FRAME_PLAYSTATION_CROSS);
const ControlDisplayMap ControlDisplayMap::MAP_TV_REMOTE =
    ControlDisplayMap({{"next", FRAME_REMOTE_OK}, {"back", FRAME_REMOTE_BACK}});

int ControlDisplayMap::frame(std::string_view name) const {
    auto it = _frames.find(name);
    // No entry maps to 0, so 0 means a missing name.
    return it == _frames.end() ? 0 : it->second;
}

bool ControlDisplayMap::has(std::string_view name) const {
    return _frames.find(name) != _frames.end();
}
