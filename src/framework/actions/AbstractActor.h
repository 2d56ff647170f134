#pragma once

#include <vector>

class AbstractAction;

// An actor with a stack of actions. Only the top one, the current action, runs; every switch stops the action
// that stops being current and starts the one that becomes current. The actor holds its actions by
// reference: their owner keeps them alive.
class AbstractActor {
public:
    AbstractActor() = default;
    virtual ~AbstractActor() = default;
    AbstractActor(const AbstractActor&) = delete;
    AbstractActor& operator=(const AbstractActor&) = delete;

    AbstractAction* currentAction = nullptr;

    // One tick: the current action's branch checks, then the act of whichever action is current after them.
    virtual void act();
    virtual void replaceAction(AbstractAction* action);
    virtual void pushAction(AbstractAction* action);
    virtual void popAction();

    const std::vector<AbstractAction*>& actionList() const { return _actionList; }

protected:
    std::vector<AbstractAction*> _actionList;

private:
    void makeCurrent(AbstractAction* action);
};
