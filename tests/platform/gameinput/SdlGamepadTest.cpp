/*
 * Drives GameInput through real SDL events, from a virtual joystick to the control values that
 * come out. attach() plugs a pad in, the SDL_JoystickSetVirtual* calls change its state, and a
 * change becomes visible only after Runtime::step() has pumped the events. The tests then read
 * GameInput::value() or the changes collected by listenToChanges(). Runtime, GameInput, the clock
 * mode and the SDL hint are shared by the whole process, so TearDown puts each of them back.
 */
#include "platform/gameinput/GameInput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gw;

// SDL's virtual joysticks stand in for real pads: they go through SDL's controller mapping, its type
// detection by vendor and product id, and the runtime's event pump.
class SdlGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen window never has keyboard focus, and SDL drops pad events of unfocused apps.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        RuntimeOptions o;
        o.manualClock = true;
        o.width = 64;
        o.height = 64;
        ASSERT_TRUE(Runtime::init(o));
        // Needs the stage, so it can only follow Runtime::init(). If either ASSERT fails,
        // GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(GameInput::start(Runtime::stage()));
    }
    void TearDown() override {
        while (SDL_NumJoysticks() > 0)
            SDL_JoystickDetachVirtual(0);
        GameInput::reset();
        Runtime::shutdown();
        Clock::useManual(false);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
    }

    // Every change from now on, as "control@index" and value.
    std::vector<std::pair<std::string, double>> changes;
    ScopedConnection changed;
    void listenToChanges() {
        changed = GameInput::controlChanged().add([this](int index, const std::string& control, double v) {
            changes.emplace_back(control + "@" + std::to_string(index), v);
        });
    }

    SDL_Joystick* attach(Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One raw axis and button for each controller one, so the tests can pass SDL_CONTROLLER_*
        // values as raw indexes.
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = vendor;
        d.product_id = product;
        d.name = "Virtual pad";
        int index = SDL_JoystickAttachVirtualEx(&d);
        EXPECT_GE(index, 0) << SDL_GetError();
        Runtime::step(); // the controller is opened when its arrival comes through the event pump
        // The index is only a position in the device list, so it is turned into an instance id.
        // SDL finds a joystick by that id only once it is opened, which the step above brings
        // about; otherwise the result is null. The pointer is borrowed: the tests do not close it.
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
};

TEST_F(SdlGamepad, ButtonsSticksAndTriggersReachTheirControlIdsInRange) {
    SDL_Joystick* pad = attach(0x054c, 0x05c4);
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(GameInput::numDevices(), 1u);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    // SDL's raw range is lopsided, -32768 to 32767, and both ends must come out as exactly -1 and
    // 1. The 16384 below lands on 0.5 or a hair above, depending on the divisor, hence the
    // tolerance in its check.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Runtime::step();

    EXPECT_EQ(GameInput::value(0, "action_down"), 1);
    EXPECT_EQ(GameInput::value(0, "action_up"), 1);
    EXPECT_EQ(GameInput::value(0, "action_right"), 0);
    EXPECT_EQ(GameInput::value(0, "dpad_left"), 1);
    EXPECT_EQ(GameInput::value(0, "meta_options"), 1); // a PlayStation 4 pad's start button
    EXPECT_EQ(GameInput::value(0, "stick_left_x"), -1);
    EXPECT_EQ(GameInput::value(0, "stick_left_y"), 1);
    EXPECT_NEAR(GameInput::value(0, "stick_right_x"), 0.5, 0.001);
    EXPECT_EQ(GameInput::value(0, "right_trigger"), 1);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Runtime::step();
    EXPECT_EQ(GameInput::value(0, "action_down"), 0);
    EXPECT_EQ(GameInput::value(0, "stick_left_x"), 0);
}

TEST_F(SdlGamepad, ControllerTypeGivesTheKindAndTheMetaButtonNames) {
    struct Case {
        Uint16 vendor, product;
        const char* kind;
        const char* back;
        const char* start;
    };
    // The kind is coarser than the model: both Xbox pads give xbox360 and the PlayStation 5 pad
    // gives ps4. A pad of unknown type is still opened, as genericGamepad.
    const Case cases[] = {
        {0x045e, 0x028e, "xbox360", "meta_back", "meta_start"},          // Xbox 360
        {0x045e, 0x02ea, "xbox360", "meta_back", "meta_start"},          // Xbox One
        {0x054c, 0x0268, "ps3", "meta_select", "meta_start"},            // PlayStation 3
        {0x054c, 0x05c4, "ps4", "meta_share", "meta_options"},           // PlayStation 4
        {0x054c, 0x0ce6, "ps4", "meta_share", "meta_options"},           // PlayStation 5
        {0x1234, 0x5678, "genericGamepad", "meta_select", "meta_start"}, // a pad SDL knows no type of
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + std::string(" ") + std::to_string(c.product));
        SDL_Joystick* pad = attach(c.vendor, c.product);
        ASSERT_EQ(GameInput::numDevices(), 1u);
        auto kind = GameInput::kind(0);
        ASSERT_TRUE(kind);
        // Drops the platform prefix: in linux/ps4 the slash is at 5, so the rest from 6 is ps4.
        // Without a slash, npos + 1 wraps to 0 and the whole string is compared.
        EXPECT_EQ(kind->substr(kind->find('/') + 1), c.kind);

        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_BACK, 1);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        Runtime::step();
        EXPECT_EQ(GameInput::value(0, c.back), 1);
        EXPECT_EQ(GameInput::value(0, c.start), 1);

        SDL_JoystickDetachVirtual(0);
        Runtime::step();
        EXPECT_EQ(GameInput::numDevices(), 0u);
    }
}

TEST_F(SdlGamepad, PullingAPadOutReleasesWhatItHeld) {
    SDL_Joystick* pad = attach(0x045e, 0x028e);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
    Runtime::step();
    // Listening starts after the press, so the one change expected is the release, which the layer
    // must make itself: the test never lets the button go.
    listenToChanges();

    SDL_JoystickDetachVirtual(0);
    Runtime::step();
    EXPECT_EQ(GameInput::numDevices(), 0u);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "action_right@0");
    EXPECT_EQ(changes[0].second, 0);
}

TEST_F(SdlGamepad, ThePadThatMovesIntoTheFirstPlaceReportsWhatItHolds) {
    attach(0x045e, 0x028e);
    SDL_Joystick* second = attach(0x054c, 0x05c4);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    Runtime::step();
    ASSERT_EQ(GameInput::numDevices(), 2u);
    listenToChanges();

    SDL_JoystickDetachVirtual(0);
    Runtime::step();
    ASSERT_EQ(GameInput::numDevices(), 1u);
    EXPECT_EQ(GameInput::kind(0), "linux/ps4");
    // Index 0 goes from the Xbox pad, which held nothing, to the second pad with B down; index 1
    // then empties and reports its own release.
    EXPECT_EQ(changes,
              (std::vector<std::pair<std::string, double>>{{"action_right@0", 1}, {"action_right@1", 0}}));
}

TEST_F(SdlGamepad, PadsConnectedBeforeTheLayerStartsAreListedOnce) {
    // Undoes the start in SetUp. The pad is then attached by hand, because attach() would run a
    // step and use up the arrival event that this test needs to come after start().
    GameInput::reset();
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&d), 0);
    ASSERT_TRUE(GameInput::start(Runtime::stage()));
    EXPECT_EQ(GameInput::numDevices(), 1u);
    Runtime::step(); // the arrival event that SDL queued for the same pad
    EXPECT_EQ(GameInput::numDevices(), 1u);
}
