#pragma once

#include "framework/control/PressListenerGroup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw {
class Stage;
struct KeyEvent;
} // namespace gw
class AbstractController;
class ControllerFeature;

// The static keyboard manager: key events become raw values of named controls through per-controller key
// bindings, and key-press listeners for single, double and held presses may swallow a key before the
// bindings see it. Keys are named by lower-case names ("left", "space", "s", "back").
class KeyboardControlManager {
public:
    static constexpr int64_t DOUBLE_PRESS_WINDOW = 200; // ms

    static void init(gw::Stage* stage);
    static void registerController(AbstractController& controller);
    static void addKey(ControllerFeature& feature, std::string_view keyName, double analogueValue = 1);

    static void registerKeyPress(std::string_view key, const KeyPressListener& listener,
                                 bool isDouble = false, bool holdRepeat = false);
    static void unregisterKeyPress(std::string_view key, const KeyPressListener& listener,
                                   bool isDouble = false, bool holdRepeat = false);

    // The name of the feature's first key; "undefined" when it has none.
    static std::string getKey(const ControllerFeature& feature);
    static uint32_t getKeyCode(const ControllerFeature& feature);
    static uint32_t keyToKeyCode(std::string_view name);
    static std::optional<std::string> keyCodeToKey(uint32_t code);

    static void reset();

private:
    static void onKeyDown(gw::KeyEvent& e);
    static void onKeyUp(gw::KeyEvent& e);
};
