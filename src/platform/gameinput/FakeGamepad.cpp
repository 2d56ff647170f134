/*
 * Passes button and axis calls to GameInput under the device id received on construction; id 0
 * marks a pad already pulled out, after which those calls do nothing.
 */
#include "platform/gameinput/FakeGamepad.h"

#include "platform/gameinput/GameInput.h"

namespace gw {

FakeGamepad::FakeGamepad(std::optional<GamepadFamily> family, std::string name)
    : _id(GameInput::connect(std::move(name), family)) {}

FakeGamepad::~FakeGamepad() {
    disconnect();
}

void FakeGamepad::set(GamepadButton button, bool down) {
    if (_id) GameInput::setButton(_id, button, down);
}

void FakeGamepad::setAxis(GamepadAxis axis, double value) {
    if (_id) GameInput::setAxis(_id, axis, value);
}

void FakeGamepad::disconnect() {
    if (_id) GameInput::disconnect(_id);
    _id = 0;
}

} // namespace gw
