/*
 * Routes value changes from the platform's game-input layer to the controls bound to them. A
 * controller is first registered on a slot, then its features get control ids; both steps record
 * into one shared state, and addControl also binds the id in the layer under the feature's name.
 * On a change the layer hands back that name as the action, with the slot, and the pair finds the
 * features to write. Until init has started the layer, addControl drops its binding, so init must
 * come first.
 */
#include "framework/control/GameInputControlManager.h"

#include "framework/control/AbstractController.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControllerGameInputBinding.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/gameinput/GameInput.h"
#include "platform/gameinput/GameInputBinding.h"

#include <map>
#include <memory>
#include <vector>

std::function<bool(const std::string&, double, int)> GameInputControlManager::sanityCheck;

namespace {

struct GameInputState {
    // Indexed by slot and owning the bindings; a slot number that was skipped holds null. The
    // lookup below points to the same objects without owning them, so the two must change
    // together.
    std::vector<std::unique_ptr<ControllerGameInputBinding>> slots;
    std::map<const AbstractController*, ControllerGameInputBinding*> lookup;
    std::unique_ptr<gw::GameInputBinding> layerBinding;
    gw::ScopedConnection valueChanged;
    uint64_t eatenChange = 0;
};

GameInputState& gi() {
    static GameInputState s;
    return s;
}

ControllerGameInputBinding* bindingAt(int slot) {
    auto& slots = gi().slots;
    return slot >= 0 && static_cast<std::size_t>(slot) < slots.size()
               ? slots[static_cast<std::size_t>(slot)].get()
               : nullptr;
}

ControllerGameInputBinding* bindingOf(const AbstractController* controller) {
    auto it = gi().lookup.find(controller);
    return it == gi().lookup.end() ? nullptr : it->second;
}

// Takes the part of the kind between its first and second slash: "pad/ps4/x" gives "ps4" and so
// the PlayStation map. Without a slash the part is empty and matches no type.
const ControlDisplayMap* mapForKind(const std::optional<std::string>& kindText) {
    if (!kindText) return nullptr;
    auto slash = kindText->find('/');
    std::string kind = slash == std::string::npos ? std::string() : kindText->substr(slash + 1);
    kind = kind.substr(0, kind.find('/'));
    if (kind == GameInputControlManager::TYPE_PS3 || kind == GameInputControlManager::TYPE_PS4)
        return &ControlDisplayMap::MAP_PLAYSTATION;
    if (kind == GameInputControlManager::TYPE_XBOX360) return &ControlDisplayMap::MAP_XBOX;
    if (kind == GameInputControlManager::TYPE_GENERIC) return &ControlDisplayMap::MAP_GAMEPAD;
    return nullptr; // the hub then takes its own game-input map
}

} // namespace

void GameInputControlManager::init(gw::Stage* stage) {
    auto& s = gi();
    // A second call changes nothing once the layer runs. The binding is made only after a
    // successful start, which is why its presence can answer running().
    if (s.layerBinding || !stage || !gw::GameInput::start(*stage)) return;
    s.layerBinding = std::make_unique<gw::GameInputBinding>();
    s.valueChanged = s.layerBinding->valueChanged.add(onValueChange);
}

bool GameInputControlManager::running() {
    return gi().layerBinding != nullptr;
}

bool GameInputControlManager::areDevicesFound() {
    return gw::GameInput::numDevices() > 0;
}

void GameInputControlManager::registerController(AbstractController& controller, int slot) {
    if (slot < 0) return;
    auto& s = gi();
    if (s.slots.size() <= static_cast<std::size_t>(slot)) s.slots.resize(static_cast<std::size_t>(slot) + 1);
    auto& entry = s.slots[static_cast<std::size_t>(slot)];
    // Entries are dropped by binding, not by controller: a controller since registered on another
    // slot keeps its newer entry, and no pointer to the replaced binding is left behind.
    if (entry) std::erase_if(s.lookup, [&](const auto& kv) { return kv.second == entry.get(); });
    entry = std::make_unique<ControllerGameInputBinding>(&controller, slot);
    s.lookup[&controller] = entry.get();
}

void GameInputControlManager::addControl(ControllerFeature& feature, const std::string& controlName) {
    auto& s = gi();
    if (!s.layerBinding) return;
    ControllerGameInputBinding* b = bindingOf(feature.controller);
    if (!b) return;
    b->features[feature.name].push_back(&feature);
    b->controls[feature.name].push_back(controlName);
    // Features of one controller that share a name share the action, so a change reaches each of
    // them.
    s.layerBinding->bind(feature.name, controlName, b->slot);
}

std::optional<std::string> GameInputControlManager::getControl(const ControllerFeature& feature) {
    if (!gi().layerBinding) return std::nullopt;
    ControllerGameInputBinding* b = bindingOf(feature.controller);
    if (!b) return std::nullopt;
    auto it = b->controls.find(feature.name);
    if (it == b->controls.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

void GameInputControlManager::onValueChange(const std::string& action, double value, int slot,
                                            uint64_t change) {
    ControllerGameInputBinding* b = bindingAt(slot);
    // A copy, so the loop below keeps a valid list even if the check or a setValue leads to new
    // bindings.
    std::vector<ControllerFeature*> features;
    if (b) {
        auto it = b->features.find(action);
        if (it != b->features.end()) features = it->second;
    }
    // The check runs before the empty test, so it also sees actions that have no feature here.
    if (sanityCheck && !sanityCheck(action, value, slot)) return;
    if (features.empty()) return;
    // A button bound under several actions is one press: once it is eaten, none of its actions get it.
    if (change == gi().eatenChange) return;
    // The icons follow the pad that was used.
    const ControlDisplayMap* map = mapForKind(gw::GameInput::kind(static_cast<std::size_t>(slot)));
    // Only a press is eaten: a release that switches the map (a button held while the keyboard took over, or
    // a pad pulled out) still reaches the controls, or they would stay on with nothing held.
    if (ControlManager::onUseGameInput(map) && value != 0) {
        gi().eatenChange = change;
        return;
    }
    for (auto* f : features)
        f->setValue(value);
}

void GameInputControlManager::reset() {
    auto& s = gi();
    s.valueChanged.disconnect();
    s.layerBinding.reset();
    s.slots.clear();
    s.lookup.clear();
    s.eatenChange = 0;
    sanityCheck = nullptr;
    gw::GameInput::reset();
}
