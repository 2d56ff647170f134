#include "framework/actions/AbstractAction.h"

#include "framework/actions/AbstractActor.h"

#include <algorithm>

void AbstractAction::addBranchAction(AbstractAction* action, std::optional<std::vector<int>> states) {
    if (!action) return;
    action->allowedStates = states ? std::move(*states) : std::vector<int>{0};
    _branchActions.push_back(action);
}

void AbstractAction::checkBranchActions() {
    const int current = state;
    auto branches = _branchActions; // a check may add branches
    for (AbstractAction* branch : branches) {
        // Once a branch has switched the actor away from this action, the rest of its branches no longer
        // apply.
        if (_actor && _actor->currentAction != this) return;
        if (!branch->enabled) continue;
        const auto& allowed = branch->allowedStates;
        if (std::find(allowed.begin(), allowed.end(), current) != allowed.end()) branch->check(current);
    }
}

void AbstractAction::check(int) {}
void AbstractAction::start() {}
void AbstractAction::stop() {}
void AbstractAction::act() {}
