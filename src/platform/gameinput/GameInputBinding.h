#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gw {

// Binds action names to control ids of one device index and reports every change of a bound control as the
// action's value on that device. An action fed by several controls takes the value of the one pushed
// furthest, so releasing one of two held buttons does not release the action.
class GameInputBinding {
public:
    GameInputBinding();

    void bind(const std::string& action, const std::string& control, int deviceIndex);
    double actionValue(const std::string& action, int deviceIndex) const;

    // Action name, its value, device index, and the number of the control change that caused it: one button
    // bound under several actions gives several reports of one change.
    Signal<const std::string&, double, int, uint64_t> valueChanged;

private:
    void onControlChanged(int deviceIndex, const std::string& control);

    using Lists = std::map<std::string, std::vector<std::string>>;
    std::map<int, Lists> _actionsByControl; // per device index: control id -> actions
    std::map<int, Lists> _controlsByAction; // per device index: action -> control ids
    uint64_t _changes = 0;
    ScopedConnection _controlChanged;
};

} // namespace gw
