#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace gw {
class Stage;
}
class AbstractController;
class ControllerFeature;

// The static manager of game controllers: binds the game-input layer's control ids to named controls,
// writes the values the layer reports into them and switches the icon map to the pad's family.
class GameInputControlManager {
public:
    static constexpr const char* TYPE_GENERIC = "genericGamepad";
    static constexpr const char* TYPE_XBOX360 = "xbox360";
    static constexpr const char* TYPE_PS3 = "ps3";
    static constexpr const char* TYPE_PS4 = "ps4";

    // Action name, value, slot; false drops the change.
    static std::function<bool(const std::string&, double, int)> sanityCheck;

    // Starts the layer when this machine can read game controllers; otherwise the manager stays idle.
    static void init(gw::Stage* stage);
    static bool running();
    static bool areDevicesFound();
    static void registerController(AbstractController& controller, int slot = 0);
    static void addControl(ControllerFeature& feature, const std::string& controlName);
    // The first control id bound to the feature; none when it has none or the layer does not run.
    static std::optional<std::string> getControl(const ControllerFeature& feature);

    static void reset();

private:
    static void onValueChange(const std::string& action, double value, int slot, uint64_t change);
};
