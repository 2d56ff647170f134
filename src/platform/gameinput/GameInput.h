#pragma once

#include "platform/gameinput/GamepadControls.h"
#include "platform/signal/Signal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

class Stage;

// The connected game controllers, in the order they were connected, each with the current value of every
// control id it has reported: sticks -1 to 1 (left and up negative), buttons, triggers and d-pad 0 to 1.
// SDL's game controllers and FakeGamepads feed it; everything runs on the main thread.
class GameInput {
public:
    // Axis values nearer rest than this are reported as 0 (the controls' own dead zone is wider).
    static constexpr double REST_ZONE = 0.1;

    // Starts the layer once: SDL's game controllers with hot-plug through the runtime's event hook, and the
    // stage's key listeners (which prevent the default action of every key event that reaches them). False
    // when this machine cannot read game controllers; the layer then stays idle.
    static bool start(Stage& stage);
    static bool running();
    // Closes every controller, forgets every device and listener.
    static void reset();

    static std::size_t numDevices();
    // "linux/ps4"; none for an index out of range or a device of no known family.
    static std::optional<std::string> kind(std::size_t index);
    static std::string name(std::size_t index);
    static double value(std::size_t index, std::string_view control);

    // Every change of a control's value: device index, control id, new value.
    static Signal<int, const std::string&, double>& controlChanged();
    // A device was connected or removed.
    static Signal<>& devicesChanged();

    // For the device sources. Ids are the layer's own and never reused. Removing a device first reports
    // every control it held away from rest as released, so nothing stays pressed after a pad is pulled; the
    // pads behind it then move up one index, and each index reports the controls that read otherwise now, so
    // the pad that takes a slot drives it at once with what it holds.
    static int connect(std::string name, std::optional<GamepadFamily> family);
    static void disconnect(int deviceId);
    static void setButton(int deviceId, GamepadButton button, bool down);
    static void setAxis(int deviceId, GamepadAxis axis, double value);
};

} // namespace gw
