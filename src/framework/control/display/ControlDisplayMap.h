#pragma once

#include <map>
#include <string>
#include <string_view>

// One icon map: from a key name, control id or simple role to a frame of the icon clip (0 shows no glyph).
// The six maps are single objects; the hub tells them apart by identity.
class ControlDisplayMap {
public:
    static const ControlDisplayMap MAP_KEYBOARD;
    static const ControlDisplayMap MAP_TOUCH;
    static const ControlDisplayMap MAP_GAMEPAD;
    static const ControlDisplayMap MAP_XBOX;
    static const ControlDisplayMap MAP_PLAYSTATION;
    static const ControlDisplayMap MAP_TV_REMOTE;

    // The frame for a name, 0 when the map lacks it.
    int frame(std::string_view name) const;
    bool has(std::string_view name) const;
    const std::map<std::string, int, std::less<>>& entries() const { return _frames; }

    ControlDisplayMap(const ControlDisplayMap&) = delete;
    ControlDisplayMap& operator=(const ControlDisplayMap&) = delete;

private:
    explicit ControlDisplayMap(std::map<std::string, int, std::less<>> frames) : _frames(std::move(frames)) {}
    static ControlDisplayMap keyboard();
    static ControlDisplayMap faceButtons(int first);

    static constexpr int FRAME_A = 1; // the letters A to Z run on to 26
    static constexpr int FRAME_UP = 27, FRAME_DOWN = 28, FRAME_LEFT = 29, FRAME_RIGHT = 30;
    static constexpr int FRAME_GAMEPAD_A = 31; // A, B, X, Y
    static constexpr int FRAME_XBOX_A = 35;
    static constexpr int FRAME_PLAYSTATION_CROSS = 39; // cross, circle, square, triangle
    static constexpr int FRAME_TOUCH = 43;
    static constexpr int FRAME_REMOTE_REWIND = 44, FRAME_REMOTE_PLAY_PAUSE = 45,
                         FRAME_REMOTE_FAST_FORWARD = 46;
    static constexpr int FRAME_REMOTE_BACK = 47, FRAME_REMOTE_OK = 48;

    std::map<std::string, int, std::less<>> _frames;
};
