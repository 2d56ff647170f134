/*
 * Pins down what a Signal does when its slots change, above all during a dispatch, when a slot may
 * remove itself or others, add new ones or destroy the signal.
 */
#include "platform/signal/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using gw::Connection;
using gw::Signal;

TEST(Signal, SlotsRunInOrderAndOnceSlotsRunOnce) {
    Signal<int> s;
    std::vector<int> calls;
    s.add([&](int v) { calls.push_back(v); });
    s.addOnce([&](int v) { calls.push_back(v * 10); });
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(Signal, SlotRemovingItselfAndALaterSlotDuringDispatch) {
    Signal<> s;
    std::vector<int> calls;
    // Declared ahead of the slots, because the first one captures both by reference and uses
    // second, which is assigned only later.
    Connection first, second;
    first = s.add([&] {
        calls.push_back(1);
        first.disconnect();
        second.disconnect();
    });
    second = s.add([&] { calls.push_back(2); });
    s.add([&] { calls.push_back(3); });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(Signal, SlotAddedDuringDispatchWaitsForTheNextOne) {
    Signal<> s;
    int added = 0;
    // addOnce keeps the count at 1; with add, every dispatch would bring another inner slot.
    s.addOnce([&] { s.add([&] { ++added; }); });
    s.dispatch();
    EXPECT_EQ(added, 0);
    s.dispatch();
    EXPECT_EQ(added, 1);
}

TEST(Signal, SignalDestroyedByItsOwnSlotStopsSafely) {
    auto s = std::make_unique<Signal<>>();
    int later = 0;
    // Destroys the signal while its dispatch is still running. The dispatch must not go on to the
    // second slot.
    s->add([&] { s.reset(); });
    s->add([&] { ++later; });
    s->dispatch();
    EXPECT_EQ(later, 0);
}

TEST(Signal, ScopedConnectionOutlivingTheSignalIsHarmless) {
    gw::ScopedConnection c;
    {
        Signal<> s;
        c = s.add([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
}
