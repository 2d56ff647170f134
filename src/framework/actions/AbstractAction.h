#pragma once

#include <optional>
#include <vector>

class AbstractActor;

// One behaviour of an actor. It runs while it is the actor's current action; branch actions get a check call
// on every tick while this action's state is one they allow.
class AbstractAction {
public:
    AbstractAction() = default;
    virtual ~AbstractAction() = default;
    AbstractAction(const AbstractAction&) = delete;
    AbstractAction& operator=(const AbstractAction&) = delete;

    bool enabled = true;
    int state = 0;
    std::vector<int> allowedStates;

    virtual AbstractActor* actor() const { return _actor; }
    virtual void actor(AbstractActor* actor) { _actor = actor; }
    // Without a list of states the branch is checked in state 0 only.
    virtual void addBranchAction(AbstractAction* action, std::optional<std::vector<int>> allowedStates = {});
    virtual void checkBranchActions();
    virtual void check(int state);
    virtual void start();
    virtual void stop();
    virtual void act();

protected:
    AbstractActor* _actor = nullptr;
    std::vector<AbstractAction*> _branchActions;
};
