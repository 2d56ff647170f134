#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

// The physical buttons and axes of a pad, by position (A is the bottom face button whatever its label says).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc,
    Touchpad,
};
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// The controller families the icon maps tell apart. Each names its meta buttons its own way.
enum class GamepadFamily { Generic, Xbox, PS3, PS4 };

// The kind field of a device's kind text: "genericGamepad", "xbox360", "ps3", "ps4".
std::string_view familyKind(GamepadFamily family);

// The control id ("action_down", "meta_start", ...) of a button on a pad of that family; empty when the
// family gives the button no id.
std::string_view controlId(GamepadFamily family, GamepadButton button);
std::string_view controlId(GamepadAxis axis);

// "linux/ps4" for a pad of a known family on this platform; none without one.
std::optional<std::string> kindText(std::optional<GamepadFamily> family);

} // namespace gw
