/*
 * Turns key events of the stage into listener calls and control values. A key-down first goes to
 * the listeners of its code, in the single, double or hold group; only when none swallows it does
 * it reach the bindings of the enabled controllers. A key-up skips the listeners and writes either
 * 0 or the value of another key that still holds the feature. Names and codes are translated
 * through one table built on first use, where code 0 stands for no key. A controller must be
 * registered before its keys are added, or addKey binds nothing.
 */
#include "framework/control/KeyboardControlManager.h"

#include "framework/control/AbstractController.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControllerKeyBinding.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t ESCAPE = 27;
constexpr uint32_t TV_FIRST = 16777216;

struct KeyNames {
    std::map<std::string, uint32_t, std::less<>> codes;
    std::unordered_map<uint32_t, std::string> names;

    // The name is copied into codes first and moved into names last; the other order would store
    // an emptied name. Where a code is given twice, the later name wins in names.
    void key(std::string name, uint32_t code) {
        codes[name] = code;
        names[code] = std::move(name);
    }
};

const KeyNames& keyNames() {
    static const KeyNames t = [] {
        KeyNames k;
        for (char c = 'a'; c <= 'z'; ++c)
            k.key(std::string(1, c), static_cast<uint32_t>(c - 'a' + 65));
        // Digits run from 48 and numpad digits from 96, so "7" is 55 and "numpad_7" is 103.
        for (int d = 0; d <= 9; ++d) {
            k.key(std::to_string(d), 48 + d);
            k.key("numpad_" + std::to_string(d), 96 + d);
        }
        // The order of this list sets the codes: "numpad_multiply" is 106 and "numpad_divide" 111,
        // right below "f1" at 112.
        uint32_t code = 106;
        for (auto* n : {"numpad_multiply", "numpad_add", "numpad_enter", "numpad_subtract", "numpad_decimal",
                        "numpad_divide"})
            k.key(n, code++);
        for (int f = 1; f <= 15; ++f)
            k.key("f" + std::to_string(f), 111 + f);
        const std::pair<const char*, uint32_t> fixed[] = {
            {"backspace", 8},     {"tab", 9},         {"enter", 13},         {"command", 15},
            {"shift", 16},        {"control", 17},    {"alternate", 18},     {"caps_lock", 20},
            {"numpad", 21},       {"escape", 27},     {"space", 32},         {"page_up", 33},
            {"page_down", 34},    {"end", 35},        {"home", 36},          {"left", 37},
            {"up", 38},           {"right", 39},      {"down", 40},          {"insert", 45},
            {"delete", 46},       {"semicolon", 186}, {"equal", 187},        {"comma", 188},
            {"minus", 189},       {"period", 190},    {"slash", 191},        {"backquote", 192},
            {"leftbracket", 219}, {"backslash", 220}, {"rightbracket", 221}, {"quote", 222}};
        for (auto& [n, c] : fixed)
            k.key(n, c);
        // These codes also follow from list order, from "red" at 16777216 to "play_pause" at
        // 16777248. A name put in the middle would shift the codes after it.
        code = TV_FIRST;
        for (auto* n :
             {"red",          "green",         "yellow",    "blue",     "channel_up",   "channel_down",
              "record",       "play",          "pause",     "stop",     "fast_forward", "rewind",
              "skip_forward", "skip_backward", "next",      "previous", "live",         "last",
              "menu",         "info",          "guide",     "exit",     "back",         "audio",
              "subtitle",     "dvr",           "vod",       "input",    "setup",        "help",
              "master_shell", "search",        "play_pause"})
            k.key(n, code++);
        // Aliases that only name a code; the code keeps its name from the list above.
        for (int d = 0; d <= 9; ++d)
            k.codes["number_" + std::to_string(d)] = 48 + d;
        k.codes["charcodestrings"] = 0;
        // Gives code 0 a name, so a feature without a key reads as "undefined".
        k.names[0] = "undefined";
        return k;
    }();
    return t;
}

struct KeySlot {
    PressListenerGroup single, dbl, hold;
    // The double flag wins: with both flags set, the listener goes to the double group and the
    // hold flag has no effect.
    PressListenerGroup& group(bool isDouble, bool holdRepeat) {
        return isDouble ? dbl : holdRepeat ? hold : single;
    }
};

struct KeyboardState {
    std::unordered_map<uint32_t, KeySlot> slots;
    std::unordered_map<uint32_t, bool> down;
    std::vector<std::unique_ptr<ControllerKeyBinding>> bindings;
    // The last newly pressed key and the time of the last key-down, held repeats included;
    // together they decide what counts as a double press.
    uint32_t lastKey = 0;
    int64_t lastPressTime = 0;
    gw::ScopedConnection keyDown, keyUp;
};

KeyboardState& kb() {
    static KeyboardState s;
    return s;
}

ControllerKeyBinding* bindingOf(const AbstractController* controller) {
    for (auto& b : kb().bindings) {
        if (b->controller == controller) return b.get();
    }
    return nullptr;
}

KeySlot* slotOf(uint32_t code) {
    auto it = kb().slots.find(code);
    return it == kb().slots.end() ? nullptr : &it->second;
}

} // namespace

void KeyboardControlManager::init(gw::Stage* stage) {
    auto& s = kb();
    // Codes from 256 up get their slot only when a key is added or a listener registered for them.
    for (uint32_t c = 0; c < 256; ++c)
        s.slots[c];
    s.lastKey = 0;
    s.lastPressTime = gw::Clock::now();
    keyNames();
    if (!stage) return;
    s.keyDown = stage->keyDown.add(onKeyDown);
    s.keyUp = stage->keyUp.add(onKeyUp);
}

void KeyboardControlManager::registerController(AbstractController& controller) {
    auto& bindings = kb().bindings;
    // Registering a controller again discards its earlier key bindings, so its keys must be added
    // anew.
    std::erase_if(bindings, [&](const auto& b) { return b->controller == &controller; });
    bindings.push_back(std::make_unique<ControllerKeyBinding>(&controller));
}

void KeyboardControlManager::addKey(ControllerFeature& feature, std::string_view keyName,
                                    double analogueValue) {
    uint32_t code = keyToKeyCode(keyName);
    if (code == 0) return;
    kb().slots[code];
    if (auto* b = bindingOf(feature.controller)) b->add(&feature, code, analogueValue);
}

void KeyboardControlManager::registerKeyPress(std::string_view key, const KeyPressListener& listener,
                                              bool isDouble, bool holdRepeat) {
    uint32_t code = keyToKeyCode(key);
    if (code == 0) return;
    kb().slots[code].group(isDouble, holdRepeat).add(listener);
}

void KeyboardControlManager::unregisterKeyPress(std::string_view key, const KeyPressListener& listener,
                                                bool isDouble, bool holdRepeat) {
    uint32_t code = keyToKeyCode(key);
    if (code == 0) return;
    // The flags must equal those given at registration, since each group holds its own list.
    kb().slots[code].group(isDouble, holdRepeat).remove(listener);
}

uint32_t KeyboardControlManager::getKeyCode(const ControllerFeature& feature) {
    auto* b = bindingOf(feature.controller);
    if (!b) return 0;
    auto it = b->keysByFeature.find(&feature);
    return it == b->keysByFeature.end() || it->second.empty() ? 0 : it->second.front();
}

std::string KeyboardControlManager::getKey(const ControllerFeature& feature) {
    return keyCodeToKey(getKeyCode(feature)).value_or("undefined");
}

// Unknown names give 0, the value on which addKey and the listener methods return without effect.
uint32_t KeyboardControlManager::keyToKeyCode(std::string_view name) {
    auto& codes = keyNames().codes;
    auto it = codes.find(name);
    return it == codes.end() ? 0 : it->second;
}

std::optional<std::string> KeyboardControlManager::keyCodeToKey(uint32_t code) {
    auto& names = keyNames().names;
    auto it = names.find(code);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

void KeyboardControlManager::onKeyDown(gw::KeyEvent& e) {
    auto& s = kb();
    const uint32_t code = e.keyCode;
    if (code == ESCAPE) e.preventDefault();
    const int64_t now = gw::Clock::now();
    const int64_t elapsed = now - s.lastPressTime;
    s.lastPressTime = now;
    // A key-down for a key already marked down is a held repeat and goes to the hold group; the
    // mark lasts until its key-up.
    const bool wasDown = s.down[code];
    s.down[code] = true;

    KeySlot* slot = slotOf(code);
    bool swallowed = false;
    if (!wasDown) {
        const bool same = s.lastKey == code;
        s.lastKey = code;
        // Presses of one key at 1000 and 1150 ms are 150 ms apart and call the double group
        // instead of the single one. The time then becomes 0, so a press at 1300 ms measures 1300
        // ms and is single.
        if (same && elapsed < DOUBLE_PRESS_WINDOW) {
            s.lastPressTime = 0; // a third quick press is a single press again
            swallowed = slot && slot->dbl.call();
        } else {
            swallowed = slot && slot->single.call();
        }
    } else {
        swallowed = slot && slot->hold.call();
    }
    // A swallowed press stays marked as down but never enters driving, so it cannot hold a feature
    // at key-up.
    if (swallowed) {
        e.stopPropagation();
        e.preventDefault();
        return;
    }

    for (std::size_t i = 0; i < s.bindings.size(); ++i) {
        ControllerKeyBinding* b = s.bindings[i].get();
        if (!b->controller->enabled) continue;
        auto it = b->featuresByKey.find(code);
        if (it == b->featuresByKey.end() || it->second.empty()) continue;
        if (ControlManager::onUseKeyboard()) continue; // the press switched the icon map and is eaten
        // Both lists are copied, so they stay paired and unchanged if setValue leads to another
        // addKey.
        const auto features = it->second;
        const auto values = b->valuesByKey[code];
        for (std::size_t f = 0; f < features.size(); ++f)
            features[f]->setValue(values[f]);
        // Reached only by a press that was not eaten; a later repeat of an eaten key can still get
        // here and count as holding.
        b->driving.insert(code);
    }
}

void KeyboardControlManager::onKeyUp(gw::KeyEvent& e) {
    auto& s = kb();
    const uint32_t code = e.keyCode;
    s.down[code] = false;
    for (auto& b : s.bindings) {
        // Done before the enabled check, so a key released while its controller is disabled does
        // not remain listed as held.
        b->driving.erase(code);
        if (!b->controller->enabled) continue;
        auto it = b->featuresByKey.find(code);
        if (it == b->featuresByKey.end()) continue;
        for (ControllerFeature* f : it->second) {
            // Another key bound to the feature and still held keeps it pressed, with that key's value.
            double value = 0;
            // The first held key in binding order decides, not the latest pressed. With "left" and
            // "a" both bound at -1, releasing "a" while "left" drives the feature writes -1;
            // releasing "left" as well writes 0.
            for (uint32_t other : b->keysByFeature[f]) {
                if (other != code && b->driving.count(other)) {
                    value = b->valueOf(other, f);
                    break;
                }
            }
            f->setValue(value);
        }
    }
}

void KeyboardControlManager::reset() {
    auto& s = kb();
    s.keyDown.disconnect();
    s.keyUp.disconnect();
    s.slots.clear();
    s.down.clear();
    s.bindings.clear();
    s.lastKey = 0;
    s.lastPressTime = 0;
}
