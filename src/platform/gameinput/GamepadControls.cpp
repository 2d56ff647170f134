/*
 * Maps buttons, axes and controller families to the fixed strings used for them elsewhere in the
 * input code. Buttons with the same id on every pad are answered directly, while the others go
 * through metaId, which also looks at the family. The ids are string literals, so the returned
 * views stay valid for as long as the program runs.
 */
#include "platform/gameinput/GamepadControls.h"

#include <SDL.h>

#include <cctype>

namespace gw {

std::string_view familyKind(GamepadFamily family) {
    switch (family) {
    case GamepadFamily::Xbox:
        return "xbox360";
    case GamepadFamily::PS3:
        return "ps3";
    case GamepadFamily::PS4:
        return "ps4";
    // Leaves the switch so that the return below also covers a value outside the enum.
    case GamepadFamily::Generic:
        break;
    }
    return "genericGamepad";
}

namespace {

// The buttons whose names depend on the family: what SDL calls back, start, guide, misc and touchpad.
std::string_view metaId(GamepadFamily family, GamepadButton button) {
    switch (button) {
    case GamepadButton::Back:
        switch (family) {
        case GamepadFamily::Xbox:
            return "meta_back";
        case GamepadFamily::PS4:
            return "meta_share";
        // PS3 and generic pads share this name.
        default:
            return "meta_select";
        }
    case GamepadButton::Start:
        return family == GamepadFamily::PS4 ? "meta_options" : "meta_start";
    case GamepadButton::Guide:
        return "meta_menu";
    // Xbox Series share, Switch capture; on PlayStation pads it is the microphone button, which gets no id.
    case GamepadButton::Misc:
        // So meta_share is Back on a PS4 pad but Misc on Xbox and generic ones. The two never meet
        // on one pad, because Misc has no id on PS4; GameInput drops a report with an empty id.
        return family == GamepadFamily::PS3 || family == GamepadFamily::PS4 ? "" : "meta_share";
    case GamepadButton::Touchpad:
        return "meta_trackpad";
    default:
        return "";
    }
}

} // namespace

std::string_view controlId(GamepadFamily family, GamepadButton button) {
    switch (button) {
    case GamepadButton::A:
        return "action_down";
    case GamepadButton::B:
        return "action_right";
    case GamepadButton::X:
        return "action_left";
    case GamepadButton::Y:
        return "action_up";
    case GamepadButton::LeftStick:
        return "stick_left_press";
    case GamepadButton::RightStick:
        return "stick_right_press";
    case GamepadButton::LeftShoulder:
        return "left_button";
    case GamepadButton::RightShoulder:
        return "right_button";
    case GamepadButton::DpadUp:
        return "dpad_up";
    case GamepadButton::DpadDown:
        return "dpad_down";
    case GamepadButton::DpadLeft:
        return "dpad_left";
    case GamepadButton::DpadRight:
        return "dpad_right";
    // A button added to the enum without a case here or in metaId gets an empty id, and its
    // presses go unreported.
    default:
        return metaId(family, button);
    }
}

std::string_view controlId(GamepadAxis axis) {
    switch (axis) {
    case GamepadAxis::LeftX:
        return "stick_left_x";
    case GamepadAxis::LeftY:
        return "stick_left_y";
    case GamepadAxis::RightX:
        return "stick_right_x";
    case GamepadAxis::RightY:
        return "stick_right_y";
    case GamepadAxis::LeftTrigger:
        return "left_trigger";
    case GamepadAxis::RightTrigger:
        return "right_trigger";
    }
    // Reached only by a value outside the enum, since each axis has its case above.
    return "";
}

std::optional<std::string> kindText(std::optional<GamepadFamily> family) {
    if (!family) return std::nullopt;
    std::string platform;
    for (char c : std::string_view(SDL_GetPlatform())) {
        // SDL's "Mac OS X" becomes "macosx", giving "macosx/ps4" for a PS4 pad. The cast is needed
        // because tolower is undefined for negative char values.
        if (c != ' ') platform += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return platform + "/" + std::string(familyKind(*family));
}

} // namespace gw
