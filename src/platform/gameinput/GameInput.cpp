/*
 * Keeps the list of connected controllers with the last value of each control, and signals when
 * either changes. Device sources hold a lasting id, while readers and listeners use the position
 * in the list, which shifts when a pad leaves; indexOf translates from one to the other. setButton
 * and setAxis turn their input into a control id and a number and hand both to write, which drops
 * repeats and reports the rest. All state sits in the one LayerState behind layer().
 */
#include "platform/gameinput/GameInput.h"

#include "platform/gameinput/SdlGamepads.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace gw {

namespace {

struct Device {
    int id = 0;
    std::string name;
    std::optional<GamepadFamily> family;
    std::optional<std::string> kind;
    // Holds a control once it has first left rest; one missing here reads as 0. std::less<> allows
    // lookups by string_view without building a string.
    std::map<std::string, double, std::less<>> values;
};

struct LayerState {
    bool running = false;
    std::vector<Device> devices;
    // Starts at 1, so 0 can stand for no device. reset leaves the counter alone, so an id from
    // before a reset matches no later device.
    int nextId = 1;
    ScopedConnection keyDown, keyUp;
    Signal<int, const std::string&, double> controlChanged;
    Signal<> devicesChanged;
};

LayerState& layer() {
    static LayerState s;
    return s;
}

// Gives -1 for 0 and for an unknown or removed id, which the callers take as nothing to do.
int indexOf(int deviceId) {
    auto& d = layer().devices;
    auto it = std::find_if(d.begin(), d.end(), [&](const Device& dev) { return dev.id == deviceId; });
    return it == d.end() ? -1 : static_cast<int>(it - d.begin());
}

// The new value is stored before the dispatch, so a listener that asks value() already sees it.
void write(int deviceId, std::string_view control, double value) {
    int index = indexOf(deviceId);
    if (index < 0 || control.empty()) return;
    auto& values = layer().devices[static_cast<std::size_t>(index)].values;
    auto it = values.find(control);
    if (it == values.end()) {
        // A first report at rest tells readers nothing new, so it makes no entry.
        if (value == 0) return;
        it = values.emplace(std::string(control), 0.0).first;
    }
    if (it->second == value) return;
    it->second = value;
    std::string id = it->first; // a listener may disconnect the device under us
    layer().controlChanged.dispatch(index, id, value);
}

} // namespace

bool GameInput::start(Stage& stage) {
    auto& s = layer();
    if (s.running) return true;
    // Comes before any other change: on failure no key listener is added and a later call can try
    // again.
    if (!sdlgamepads::start()) return false;
    s.running = true;
    auto prevent = [](KeyEvent& e) { e.preventDefault(); };
    s.keyDown = stage.keyDown.add(prevent);
    s.keyUp = stage.keyUp.add(prevent);
    return true;
}

bool GameInput::running() {
    return layer().running;
}

void GameInput::reset() {
    auto& s = layer();
    // This closes SDL's pads without reporting them as removed; their devices go with the clear
    // below, and no signal fires for it.
    sdlgamepads::stop();
    s.running = false;
    s.keyDown.disconnect();
    s.keyUp.disconnect();
    s.devices.clear();
    s.controlChanged.removeAll();
    s.devicesChanged.removeAll();
}

std::size_t GameInput::numDevices() {
    return layer().devices.size();
}

std::optional<std::string> GameInput::kind(std::size_t index) {
    auto& d = layer().devices;
    return index < d.size() ? d[index].kind : std::nullopt;
}

std::string GameInput::name(std::size_t index) {
    auto& d = layer().devices;
    return index < d.size() ? d[index].name : std::string();
}

double GameInput::value(std::size_t index, std::string_view control) {
    auto& d = layer().devices;
    if (index >= d.size()) return 0;
    auto it = d[index].values.find(control);
    return it == d[index].values.end() ? 0 : it->second;
}

Signal<int, const std::string&, double>& GameInput::controlChanged() {
    return layer().controlChanged;
}
Signal<>& GameInput::devicesChanged() {
    return layer().devicesChanged;
}

int GameInput::connect(std::string name, std::optional<GamepadFamily> family) {
    auto& s = layer();
    Device d;
    d.id = s.nextId++;
    d.name = std::move(name);
    d.family = family;
    d.kind = kindText(family);
    s.devices.push_back(std::move(d));
    s.devicesChanged.dispatch();
    return s.devices.back().id;
}

void GameInput::disconnect(int deviceId) {
    auto& s = layer();
    int index = indexOf(deviceId);
    if (index < 0) return;
    // Names are collected first because each write runs listeners, which may change the device
    // list and this map with it.
    std::vector<std::string> held;
    for (auto& [control, v] : s.devices[static_cast<std::size_t>(index)].values) {
        if (v != 0) held.push_back(control);
    }
    for (auto& control : held)
        write(deviceId, control, 0);
    // Looked up again, as those listeners may have removed this device or moved it.
    index = indexOf(deviceId);
    if (index < 0) return;
    // The devices behind move up one index. Each index from here on now reads another pad (or none): report
    // what differs, or a pad that moves into slot 0 would drive it only once its controls change.
    using Values = std::map<std::string, double, std::less<>>;
    // Copies of the values from the leaving slot to the end, taken before the erase so that each
    // index can be compared with what it read until now.
    std::vector<Values> before;
    for (std::size_t k = static_cast<std::size_t>(index); k < s.devices.size(); ++k)
        before.push_back(s.devices[k].values);
    s.devices.erase(s.devices.begin() + index);
    std::vector<std::tuple<int, std::string, double>> changes;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(index) + i;
        // Gathers the control names of the old and the new pad at this index. If slot 0 leaves and
        // slot 1 holds stick_left_x at 0.5, index 0 reports 0.5 and index 1, now past the end,
        // reports 0.
        Values both = before[i];
        if (at < s.devices.size()) both.insert(s.devices[at].values.begin(), s.devices[at].values.end());
        for (const auto& [control, ignored] : both) {
            auto old = before[i].find(control);
            const double was = old == before[i].end() ? 0.0 : old->second;
            const double now = value(at, control);
            if (now != was) changes.emplace_back(static_cast<int>(at), control, now);
        }
    }
    // Sent only after all comparisons, since a listener may change the list that the loop above
    // reads.
    for (const auto& [at, control, v] : changes)
        s.controlChanged.dispatch(at, control, v);
    s.devicesChanged.dispatch();
}

void GameInput::setButton(int deviceId, GamepadButton button, bool down) {
    int index = indexOf(deviceId);
    if (index < 0) return;
    // A pad of no known family has no kind text but still needs button ids, so it borrows the
    // generic ones.
    auto family = layer().devices[static_cast<std::size_t>(index)].family.value_or(GamepadFamily::Generic);
    write(deviceId, controlId(family, button), down ? 1.0 : 0.0);
}

void GameInput::setAxis(int deviceId, GamepadAxis axis, double value) {
    // A resting stick jitters; without this every tremor would count as the player picking up the pad.
    if (std::abs(value) < REST_ZONE) value = 0;
    // SDL's lowest reading arrives as -32768 / 32767, just below -1, hence the clamp.
    write(deviceId, controlId(axis), std::clamp(value, -1.0, 1.0));
}

} // namespace gw
