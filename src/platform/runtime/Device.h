#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

// What the runtime tells the game about the device it runs on, and the device switches the game sets.
class Device {
public:
    // "finger": the stage takes touches (here the mouse stands in for the finger); "none": a box under a
    // television with a remote. "finger" unless GLOOMWICK_TOUCHSCREEN (or a test) says otherwise.
    static std::string touchScreenType();
    // A test or a command-line flag picks the type; none goes back to the environment's.
    static void setTouchScreenType(std::optional<std::string> type);

    // "normal", or "keepAwake": the screen neither dims nor sleeps while the game runs.
    static void setSystemIdleMode(std::string_view mode);
    static std::string systemIdleMode();

    // "touchPoint": single touch points, reported as mouse events as well; "none": touches only.
    static void setMultitouchInputMode(std::string_view mode);
    static std::string multitouchInputMode();

    static void reset();
};

} // namespace gw
