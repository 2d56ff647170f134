/*
 * Turns control changes from GameInput into action changes. bind fills two maps for each device
 * index: a change uses the first to find the actions it concerns, and actionValue uses the second
 * to work out an action's value from all its controls.
 */
#include "platform/gameinput/GameInputBinding.h"

#include "platform/gameinput/GameInput.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// Keeps a pair that is bound twice from being reported twice for one change.
void appendOnce(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}
} // namespace

GameInputBinding::GameInputBinding() {
    // The listener captures this, so the binding must stay at the address where it was built.
    _controlChanged = GameInput::controlChanged().add(
        [this](int index, const std::string& control, double) { onControlChanged(index, control); });
}

void GameInputBinding::bind(const std::string& action, const std::string& control, int deviceIndex) {
    appendOnce(_actionsByControl[deviceIndex][control], action);
    appendOnce(_controlsByAction[deviceIndex][action], control);
}

double GameInputBinding::actionValue(const std::string& action, int deviceIndex) const {
    auto dev = _controlsByAction.find(deviceIndex);
    if (dev == _controlsByAction.end()) return 0;
    auto it = dev->second.find(action);
    if (it == dev->second.end()) return 0;
    double best = 0;
    for (auto& control : it->second) {
        double v = GameInput::value(static_cast<std::size_t>(deviceIndex), control);
        // Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the control bound first
        // wins.
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

void GameInputBinding::onControlChanged(int deviceIndex, const std::string& control) {
    auto dev = _actionsByControl.find(deviceIndex);
    if (dev == _actionsByControl.end()) return;
    auto it = dev->second.find(control);
    if (it == dev->second.end()) return;
    // A listener may bind more actions while we report; report the ones bound now.
    auto actions = it->second;
    // Taken once before the loop, so the actions of one change share a number even if a listener
    // sets off another change meanwhile.
    const uint64_t change = ++_changes;
    for (auto& action : actions)
        valueChanged.dispatch(action, actionValue(action, deviceIndex), deviceIndex, change);
}

} // namespace gw
