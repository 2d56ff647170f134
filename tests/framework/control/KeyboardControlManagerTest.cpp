/*
 * Feeds key events into a stage and checks what the keyboard manager makes of them: writes to
 * bound controls, calls to press listeners, and flags on the event. A key-down goes to the
 * listeners first, and one that returns true keeps it from the bindings; a key-up always reaches
 * them. Single and double presses are told apart by the time between them, so the fixture runs on
 * a manual clock. The manager's state is static and is reset around each test.
 */
#include "TestController.h"

#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/KeyCodes.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using KCM = KeyboardControlManager;

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        // From here on time moves only when a test calls advance, so the gaps between presses are
        // exact.
        gw::Clock::useManual(true);
        gw::Clock::advance(10000);
        ControlManager::reset();
        KCM::init(&stage);
        KCM::registerController(ctl);
    }
    void TearDown() override {
        ControlManager::reset();
        gw::Clock::useManual(false);
    }

    // Dispatch works on the event itself and the event is then returned, so a test can read the
    // flags the handlers set on it.
    gw::KeyEvent down(uint32_t code, bool repeat = false) {
        gw::KeyEvent e;
        e.keyCode = code;
        e.repeat = repeat;
        stage.keyDown.dispatch(e);
        return e;
    }
    gw::KeyEvent up(uint32_t code) {
        gw::KeyEvent e;
        e.keyCode = code;
        stage.keyUp.dispatch(e);
        return e;
    }
    // No time passes between the two events, so the gap between taps is just what the test
    // advances.
    void tap(uint32_t code) {
        down(code);
        up(code);
    }
    // Registers a listener on each of the three groups of a key, logging what it hears.
    void logPresses(const std::string& key) {
        for (auto [kind, dbl, hold] :
             {std::tuple{"single", false, false}, {"double", true, false}, {"hold", false, true}}) {
            // The listener outlives this call and therefore owns copies of its strings. kind needs
            // an init-capture because C++17 lambdas cannot capture a structured binding by name.
            auto l = makeKeyPressListener(
                [this, key, kind = std::string(kind)] { log.push_back(key + ":" + kind); });
            listeners.push_back(l);
            KCM::registerKeyPress(key, l, dbl, hold);
        }
    }

    gw::Stage stage;
    TestController ctl;
    std::vector<std::string> log;
    std::vector<KeyPressListener> listeners;
};

// Names are case-sensitive, and an unknown one gives code 0: a is 65 but A is 0. In the other
// direction code 0 has the name undefined, while a code without a key, such as 14, gives no value.
TEST_F(Keyboard, KeyNamesAndCodes) {
    const std::pair<const char*, uint32_t> names[] = {
        {"a", 65},
        {"z", 90},
        {"0", 48},
        {"number_5", 53},
        {"numpad_9", 105},
        {"numpad_multiply", 106},
        {"numpad_divide", 111},
        {"f1", 112},
        {"f15", 126},
        {"backspace", 8},
        {"command", 15},
        {"alternate", 18},
        {"numpad", 21},
        {"escape", 27},
        {"space", 32},
        {"page_up", 33},
        {"down", 40},
        {"delete", 46},
        {"semicolon", 186},
        {"backquote", 192},
        {"leftbracket", 219},
        {"quote", 222},
        {"red", 16777216},
        {"next", 16777230},
        {"back", 16777238},
        {"play_pause", 16777248},
        {"charcodestrings", 0},
        {"A", 0},
        {"nothing", 0},
    };
    for (auto [name, code] : names)
        EXPECT_EQ(KCM::keyToKeyCode(name), code) << name;

    EXPECT_EQ(KCM::keyCodeToKey(48), "0");
    EXPECT_EQ(KCM::keyCodeToKey(0), "undefined");
    EXPECT_EQ(KCM::keyCodeToKey(gw::keys::BACK), "back");
    EXPECT_EQ(KCM::keyCodeToKey(14), std::nullopt);
    // Counts the codes that have a name, so a key added or lost by accident shows up. Code 0 is
    // among the 133, since its name undefined is a value too.
    int codes = 0;
    for (uint32_t c = 0; c < 256; ++c)
        codes += KCM::keyCodeToKey(c) ? 1 : 0;
    for (uint32_t c = gw::keys::TV_FIRST; c < gw::keys::TV_FIRST + 64; ++c)
        codes += KCM::keyCodeToKey(c) ? 1 : 0;
    EXPECT_EQ(codes, 133);
}

TEST_F(Keyboard, BoundKeysWriteTheirValuesAndReleaseWritesZero) {
    KCM::addKey(ctl.moveX, "left", -1);
    // Without a value the binding writes 1. One key can drive several controls, each with its own
    // value.
    KCM::addKey(ctl.left, "left");
    KCM::addKey(ctl.possess, "not_a_key"); // binds nothing

    down(gw::keys::LEFT);
    EXPECT_EQ(ctl.moveX.rawValue(), -1);
    EXPECT_TRUE(ctl.left.justOn());
    up(gw::keys::LEFT);
    EXPECT_EQ(ctl.moveX.rawValue(), 0);
    EXPECT_EQ(ctl.left.rawValue(), 0);
    EXPECT_EQ(KCM::getKey(ctl.possess), "undefined");
    EXPECT_EQ(KCM::getKeyCode(ctl.possess), 0u);

    KCM::addKey(ctl.possess, "s");
    KCM::addKey(ctl.possess, "space");
    // With two keys bound, the one bound first is reported.
    EXPECT_EQ(KCM::getKey(ctl.possess), "s");
    EXPECT_EQ(KCM::getKeyCode(ctl.possess), 83u);

    ctl.enabled = false; // a disabled controller's bindings are skipped
    down(gw::keys::SPACE);
    EXPECT_EQ(ctl.possess.rawValue(), 0);
}

// The latest press decides the value, and a release falls back to a key that is still held. Here
// right gives 1, D makes it 0.5, releasing D brings back 1, and only the last release writes 0.
TEST_F(Keyboard, AControlBoundToTwoKeysIsReleasedOnlyWhenBothAreUp) {
    KCM::addKey(ctl.right, "right");
    KCM::addKey(ctl.right, "d", 0.5);

    down(gw::keys::RIGHT);
    down('D');
    EXPECT_EQ(ctl.right.rawValue(), 0.5);
    up('D');
    EXPECT_EQ(ctl.right.rawValue(), 1); // the key still held drives it
    down('D');
    up(gw::keys::RIGHT);
    EXPECT_EQ(ctl.right.rawValue(), 0.5);
    up('D');
    EXPECT_EQ(ctl.right.rawValue(), 0);
}

TEST_F(Keyboard, SingleDoubleAndHeldPresses) {
    logPresses("a");
    logPresses("b");

    tap('A');
    gw::Clock::advance(150);
    tap('A');
    gw::Clock::advance(150);
    tap('A'); // a third quick press is a single one again
    gw::Clock::advance(1000);
    down('A');
    // A repeat goes to the hold listeners only, so it adds neither a single nor a double press.
    down('A', true); // the runtime's auto-repeat
    up('A');
    EXPECT_EQ(log, (std::vector<std::string>{"a:single", "a:double", "a:single", "a:single", "a:hold"}));

    log.clear();
    gw::Clock::advance(1000);
    tap('A');
    // A gap of 199 still makes a double press, and the gap of 200 further down no longer does.
    gw::Clock::advance(199);
    tap('A');
    gw::Clock::advance(1000);
    tap('A');
    gw::Clock::advance(200);
    tap('A');
    EXPECT_EQ(log, (std::vector<std::string>{"a:single", "a:double", "a:single", "a:single"}));

    log.clear();
    gw::Clock::advance(1000);
    tap('A');
    gw::Clock::advance(50);
    // The two presses of A lie only 100 apart, but the B between them breaks the pair.
    tap('B');
    gw::Clock::advance(50);
    tap('A');
    EXPECT_EQ(log, (std::vector<std::string>{"a:single", "b:single", "a:single"}));
}

TEST_F(Keyboard, SwallowedKeysNeverReachTheBindings) {
    KCM::addKey(ctl.possess, "s");
    auto swallow = makeKeyPressListener([] { return true; });
    KCM::registerKeyPress("s", swallow);
    bool laterListenerHeard = false;
    // Added after the manager's own handler, so it hears the key only if the manager does not stop
    // the event.
    stage.keyDown.add([&](gw::KeyEvent&) { laterListenerHeard = true; });

    // A stored 1 makes the zero written by the key-up visible.
    ctl.possess.setValue(1); // as if another device held it
    gw::KeyEvent e = down('S');
    EXPECT_TRUE(e.stopped);
    EXPECT_TRUE(e.defaultPrevented);
    EXPECT_FALSE(laterListenerHeard);
    up('S');
    EXPECT_EQ(ctl.possess.rawValue(), 0); // key-up is never swallowed

    KCM::unregisterKeyPress("s", swallow);
    gw::Clock::advance(1000);
    e = down('S');
    EXPECT_FALSE(e.stopped);
    EXPECT_EQ(ctl.possess.rawValue(), 1);
}

TEST_F(Keyboard, ListenersRunInOrderUntilOneSwallows) {
    int calls = 0;
    // A listener that returns nothing does not swallow the key, so those after it still run.
    auto counter = makeKeyPressListener([&] { ++calls; });
    auto swallow = makeKeyPressListener([&] {
        log.push_back("swallow");
        return true;
    });
    auto after = makeKeyPressListener([&] {
        log.push_back("after");
        return false;
    });
    KCM::registerKeyPress("x", counter);
    // Registering the same listener twice makes it run twice per press.
    KCM::registerKeyPress("x", counter);
    KCM::registerKeyPress("x", swallow);
    KCM::registerKeyPress("x", after);
    KCM::registerKeyPress("X", counter); // not a key name

    tap('X');
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"swallow"}));

    // One call removes both registrations, which is why calls stays at 2 after the next tap.
    KCM::unregisterKeyPress("x", counter);
    KCM::unregisterKeyPress("x", swallow);
    gw::Clock::advance(1000);
    tap('X');
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"swallow", "after"}));
}

TEST_F(Keyboard, EscapesDefaultIsAlwaysPrevented) {
    EXPECT_TRUE(down(gw::keys::ESCAPE).defaultPrevented);
    EXPECT_FALSE(down(gw::keys::SPACE).defaultPrevented);
    EXPECT_FALSE(down(gw::keys::TV_FIRST + 40).defaultPrevented); // a code nobody bound
}

TEST_F(Keyboard, TheSwitchingPressIsEatenAndTheFirstAutoRepeatActs) {
    KCM::addKey(ctl.possess, "s");
    ControlManager::controlDisplayMapKeyboard = &ControlDisplayMap::MAP_KEYBOARD;
    // Starting from another map makes the key press a switch to the keyboard map.
    ControlManager::controlDisplayMap = &ControlDisplayMap::MAP_TOUCH;

    gw::KeyEvent e = down('S');
    EXPECT_FALSE(e.stopped); // eaten by the bindings only
    EXPECT_EQ(ctl.possess.rawValue(), 0);
    EXPECT_EQ(ControlManager::controlDisplayMap, &ControlDisplayMap::MAP_KEYBOARD);
    // The map is right by now, so the repeat of the held key writes 1 and counts as the press.
    down('S', true);
    EXPECT_TRUE(ctl.possess.justOn());
}
