#pragma once

#include <map>
#include <string>
#include <vector>

class AbstractController;
class ControllerFeature;

// The game-controller bindings of one controller on one slot: per action name (a feature's name) the
// features bound under it and the control ids bound to it, in binding order.
class ControllerGameInputBinding {
public:
    ControllerGameInputBinding(AbstractController* controller, int slot)
        : controller(controller), slot(slot) {}

    AbstractController* controller;
    int slot;
    std::map<std::string, std::vector<ControllerFeature*>> features;
    std::map<std::string, std::vector<std::string>> controls;
};
