#pragma once

#include "platform/gameinput/GamepadControls.h"

#include <optional>
#include <string>

namespace gw {

// A pad of our own, for tests and the harness: it connects to GameInput like a real controller (on
// construction, at the end of the device list) and reports what it is told. Destroying it pulls it out.
class FakeGamepad {
public:
    explicit FakeGamepad(std::optional<GamepadFamily> family = GamepadFamily::Generic,
                         std::string name = "Fake gamepad");
    ~FakeGamepad();
    FakeGamepad(const FakeGamepad&) = delete;
    FakeGamepad& operator=(const FakeGamepad&) = delete;

    void press(GamepadButton button) { set(button, true); }
    void release(GamepadButton button) { set(button, false); }
    void set(GamepadButton button, bool down);
    void setAxis(GamepadAxis axis, double value);
    void disconnect();
    bool connected() const { return _id != 0; }

private:
    int _id = 0;
};

} // namespace gw
