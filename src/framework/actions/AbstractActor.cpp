/*
 * Switches between stacked actions and drives the top one. The order in each switch matters: the
 * old action is stopped while still current, then the stack changes, and makeCurrent sets the
 * actor before start runs.
 */
#include "framework/actions/AbstractActor.h"

#include "framework/actions/AbstractAction.h"

void AbstractActor::act() {
    if (!currentAction) return;
    currentAction->checkBranchActions();
    // A branch may have switched actions: the one current now acts, and the one it stopped does not.
    if (currentAction) currentAction->act();
}

void AbstractActor::makeCurrent(AbstractAction* action) {
    currentAction = action;
    action->actor(this);
    action->start();
}

void AbstractActor::pushAction(AbstractAction* action) {
    if (!action) return;
    if (currentAction) currentAction->stop();
    _actionList.push_back(action);
    makeCurrent(action);
}

void AbstractActor::replaceAction(AbstractAction* action) {
    // Replacing the current action with itself does not restart it, and an empty stack has no top
    // to overwrite.
    if (!action || _actionList.empty() || action == currentAction) return;
    if (currentAction) currentAction->stop();
    _actionList.back() = action;
    makeCurrent(action);
}

void AbstractActor::popAction() {
    // The bottom action cannot be popped: [A, B] becomes [A] and A is started again, while [A]
    // stays as it is.
    if (_actionList.size() <= 1) return;
    if (currentAction) currentAction->stop();
    _actionList.pop_back();
    makeCurrent(_actionList.back());
}
