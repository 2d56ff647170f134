/*
 * Tests how an actor runs a stack of actions: pushing, replacing and popping stop one action and
 * start another, and a tick checks the branches of the current action before an action acts. The
 * actions write their calls to a shared log, so a test compares the order of the calls and not
 * just the final state. Where the setup would add calls of its own, the log is cleared before the
 * step under test.
 */
#include "framework/actions/AbstractAction.h"
#include "framework/actions/AbstractActor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes its calls into a log owned by the test, which must outlive it. onCheck runs within
// check(), which lets a test change the stack while the actor is still going through the branches.
class LoggedAction : public AbstractAction {
public:
    LoggedAction(std::string name, Log& log) : _name(std::move(name)), _log(log) {}
    std::function<void()> onCheck;

    void check(int state) override {
        _log.push_back(_name + ".check" + std::to_string(state));
        if (onCheck) onCheck();
    }
    void start() override { _log.push_back(_name + ".start"); }
    void stop() override { _log.push_back(_name + ".stop"); }
    void act() override { _log.push_back(_name + ".act"); }

private:
    std::string _name;
    Log& _log;
};

class Actions : public ::testing::Test {
protected:
    Log log;
    AbstractActor actor;
    LoggedAction a{"a", log}, b{"b", log}, c{"c", log};
};

} // namespace

TEST_F(Actions, PushReplaceAndPopStopAndStartInTurn) {
    actor.replaceAction(&a); // nothing to replace yet
    EXPECT_EQ(actor.currentAction, nullptr);

    actor.pushAction(&a);
    actor.pushAction(&b);
    // Just the top gives way: b stops, c starts, and a stays stopped below until a pop uncovers
    // it.
    actor.replaceAction(&c);
    actor.replaceAction(&c); // already current
    EXPECT_EQ(actor.actionList(), (std::vector<AbstractAction*>{&a, &c}));
    actor.popAction();
    actor.popAction(); // the bottom action stays
    EXPECT_EQ(log, (Log{"a.start", "a.stop", "b.start", "b.stop", "c.start", "c.stop", "a.start"}));
    EXPECT_EQ(actor.currentAction, &a);
    EXPECT_EQ(a.actor(), &actor);
    EXPECT_EQ(c.actor(), &actor);
}

TEST_F(Actions, AnActionPushedTwiceIsUncoveredAndStartedAgain) {
    actor.pushAction(&a);
    actor.pushAction(&b);
    actor.pushAction(&a);
    EXPECT_EQ(actor.actionList(), (std::vector<AbstractAction*>{&a, &b, &a}));
    log.clear();
    actor.popAction();
    actor.popAction();
    // The first pop uncovers b, the second the lower a; the top stops before the one below starts.
    EXPECT_EQ(log, (Log{"a.stop", "b.start", "b.stop", "a.start"}));
    EXPECT_EQ(actor.currentAction, &a);
}

TEST_F(Actions, BranchesAreCheckedOnlyInTheirStatesAndWhileEnabled) {
    struct Case {
        std::optional<std::vector<int>> allowed;
        int state;
        bool enabled;
        bool checked;
    };
    // Without a list of states a branch is checked in state 0 but not in state 1; a list replaces
    // that default, so {1, 2} leaves state 0 out.
    const Case cases[] = {
        {std::nullopt, 0, true, true},
        {std::nullopt, 1, true, false},
        {std::vector<int>{1, 2}, 2, true, true},
        {std::vector<int>{1, 2}, 0, true, false},
        {std::vector<int>{1, 2}, 1, false, false},
    };
    for (const Case& c : cases) {
        Log l;
        AbstractActor owner;
        LoggedAction main("main", l), branch("branch", l);
        main.addBranchAction(&branch, c.allowed);
        main.state = c.state;
        branch.enabled = c.enabled;
        owner.pushAction(&main);
        l.clear();
        owner.act();
        Log expected;
        if (c.checked) expected.push_back("branch.check" + std::to_string(c.state));
        expected.push_back("main.act");
        EXPECT_EQ(l, expected) << "state " << c.state << " enabled " << c.enabled;
    }
    AbstractActor idle;
    idle.act(); // no action: nothing happens
}

TEST_F(Actions, AfterABranchSwitchesTheNewCurrentActionActs) {
    // b's check pushes c over a: c acts in this tick, a does not act after its stop, and a's later branch
    // (which would switch again) is not checked.
    LoggedAction later("later", log);
    // Branches are checked in the order they were added, so b switches before later gets its turn.
    a.addBranchAction(&b);
    a.addBranchAction(&later);
    b.onCheck = [&] { actor.pushAction(&c); };
    later.onCheck = [&] { actor.replaceAction(&b); };
    actor.pushAction(&a);
    log.clear();

    actor.act();
    EXPECT_EQ(log, (Log{"b.check0", "a.stop", "c.start", "c.act"}));
    EXPECT_EQ(actor.currentAction, &c);

    // A branch that pops back to the action below: that one acts; its own branches wait for the next tick.
    log.clear();
    c.addBranchAction(&b);
    // b is still a branch of a as well: were a's branches checked in this tick, a second b.check0
    // would stand in the log.
    b.onCheck = [&] { actor.popAction(); };
    actor.act();
    EXPECT_EQ(log, (Log{"b.check0", "c.stop", "a.start", "a.act"}));
}
