#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class AbstractController;
class ControllerFeature;

// The key bindings of one controller: per key code the bound features with their analogue values, per
// feature its key codes, all in binding order.
class ControllerKeyBinding {
public:
    explicit ControllerKeyBinding(AbstractController* controller) : controller(controller) {}

    void add(ControllerFeature* feature, uint32_t keyCode, double analogueValue);
    // The value that a key writes into a feature bound to it (its first binding to that feature).
    double valueOf(uint32_t keyCode, const ControllerFeature* feature) const;

    AbstractController* controller;
    std::map<uint32_t, std::vector<ControllerFeature*>> featuresByKey;
    std::map<uint32_t, std::vector<double>> valuesByKey;
    std::map<const ControllerFeature*, std::vector<uint32_t>> keysByFeature;
    // Keys held down whose press reached these bindings; a feature stays pressed while one of them is held.
    std::set<uint32_t> driving;
};
