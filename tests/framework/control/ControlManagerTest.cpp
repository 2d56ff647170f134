/*
 * Sends mouse, key and gamepad events into the control hub and checks which display map becomes
 * current and whether the input still reaches the controller's features. Events go in through the
 * stage or a fake pad; the managers turn them into feature values and tell the hub which kind of
 * device was used. The hub's state is static, so the fixture resets it around each test and
 * registers the same few bindings. The current map then decides the icon frames, while the device
 * used also affects the cursor.
 */
#include "TestController.h"

#include "framework/control/ControlManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/control/display/IControlDisplay.h"
#include "platform/gameinput/FakeGamepad.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using CM = ControlManager;
using Map = ControlDisplayMap;

namespace {
// Keeps the force flag of each update and ignores the rest. The flags go to a vector of the
// test's, because the hub takes ownership of the display itself.
class RecordingDisplay : public IControlDisplay {
public:
    explicit RecordingDisplay(std::vector<bool>& updates) : _updates(updates) {}
    void update(bool force) override { _updates.push_back(force); }
    void add(void*, const std::string&, ControllerFeature*) override {}
    void change(void*, const std::string&, ControllerFeature*) override {}
    void remove(void*, const std::string&, ControllerFeature*) override {}
    void clear() override {}

private:
    std::vector<bool>& _updates;
};
} // namespace

class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        gw::Clock::useManual(true);
        CM::reset();
        CM::init(&stage, true, true, true);
        KeyboardControlManager::registerController(ctl);
        GameInputControlManager::registerController(ctl);
        // The same two features are bound on both devices, so a test can change device and still
        // watch one feature.
        KeyboardControlManager::addKey(ctl.possess, "s");
        KeyboardControlManager::addKey(ctl.back, "space");
        GameInputControlManager::addControl(ctl.possess, "action_down");
        GameInputControlManager::addControl(ctl.back, "action_right");
        MouseControlManager::mouseEnabled = true;
        CM::controlDisplayMapMouse = &Map::MAP_TOUCH;
        CM::controlDisplayMapKeyboard = &Map::MAP_KEYBOARD;
        CM::controlDisplayMapGameInput = &Map::MAP_GAMEPAD;
        switches = 0;
        CM::onSwitchControlDisplayMap.add([this] { ++switches; });
    }
    void TearDown() override {
        CM::reset();
        gw::Clock::useManual(false);
    }

    void mouseMove() {
        gw::PointerEvent p;
        stage.mouseMove.dispatch(p);
    }
    void key(uint32_t code, bool isDown) {
        gw::KeyEvent e;
        e.keyCode = code;
        (isDown ? stage.keyDown : stage.keyUp).dispatch(e);
        gw::Clock::advance(500); // no double presses here
    }
    void press(uint32_t code) {
        key(code, true);
        key(code, false);
    }

    gw::Stage stage;
    TestController ctl;
    int switches = 0;
};

TEST_F(Hub, TheFirstPressOnAnotherDeviceSwitchesTheMapAndIsEatenOnlyWhenAsked) {
    for (bool eat : {true, false}) {
        SCOPED_TRACE(eat ? "eaten" : "not eaten");
        CM::eatControlSwitch = eat;
        // Puts the touch map back at the start of each round, so the key press below is again a
        // change of device.
        mouseMove();
        EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_TOUCH);
        key('S', true);
        EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_KEYBOARD);
        // An eaten press changes the map but leaves the feature untouched; otherwise the one press
        // does both.
        EXPECT_EQ(ctl.possess.justOn(), !eat);
        key('S', false);
        ctl.endFrame();
        key('S', true); // the map is current now: never eaten
        EXPECT_TRUE(ctl.possess.justOn());
        key('S', false);
        ctl.endFrame();
    }
    // Two switches a round, to touch and to keyboard, over two rounds. The second key press in
    // each round adds none.
    EXPECT_EQ(switches, 4);
}

TEST_F(Hub, AKindWithoutAMapSwitchesNothingButStillSetsTheSimpleFlag) {
    CM::controlDisplayMap = &Map::MAP_TOUCH;
    CM::controlDisplayMapKeyboard = nullptr;
    CM::isKeyboardSimpleControls = true;
    key(' ', true);
    EXPECT_TRUE(ctl.back.justOn());
    EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_TOUCH);
    EXPECT_TRUE(CM::isSimpleControls);
    EXPECT_EQ(switches, 0);
    // The simple flag belongs to the device in use, so moving the mouse clears it again.
    mouseMove();
    EXPECT_FALSE(CM::isSimpleControls);
}

TEST_F(Hub, BannedMapsAreNeverTakenAndAForcedMapOverridesTheDevice) {
    CM::controlDisplayMap = &Map::MAP_TOUCH;
    CM::controlDisplayMapForced = &Map::MAP_TV_REMOTE;
    press('S');
    EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_TV_REMOTE);

    CM::controlDisplayMap = &Map::MAP_TOUCH;
    // The forced map from above is still set, and it is banned here along with the keyboard's own,
    // which leaves no map to change to.
    CM::controlDisplayMapsBanned = {&Map::MAP_TV_REMOTE, &Map::MAP_KEYBOARD};
    press('S');
    EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_TOUCH);
    EXPECT_TRUE(ctl.possess.justOn()); // nothing switched, nothing eaten
}

TEST_F(Hub, LockedToAPadKeysActButSwitchNothing) {
    gw::FakeGamepad pad(gw::GamepadFamily::Xbox);
    CM::lockToGamePad = true;
    CM::isKeyboardSimpleControls = true;
    CM::controlDisplayMap = &Map::MAP_GAMEPAD;
    stage.showCursor(true);
    // Moves the clock away from the last input time; without this the unchanged-time check below
    // could pass even if the key had been recorded.
    gw::Clock::advance(1000);
    const int64_t before = CM::lastInputTime;

    key('S', true);
    EXPECT_TRUE(ctl.possess.justOn());
    EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_GAMEPAD);
    EXPECT_FALSE(CM::isSimpleControls);
    EXPECT_TRUE(stage.cursorVisible());
    EXPECT_EQ(CM::lastInputTime, before);

    pad.press(gw::GamepadButton::B);
    // The pad's family picks the map: an Xbox pad brings MAP_XBOX although SetUp assigned
    // MAP_GAMEPAD for game input.
    EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_XBOX);
    EXPECT_FALSE(stage.cursorVisible());
    EXPECT_EQ(CM::lastInputTime, gw::Clock::now());
    gw::Clock::advance(40);
    EXPECT_EQ(CM::timeSinceLastInput(), 40);
}

TEST_F(Hub, IconFramesFollowTheCurrentMap) {
    GameInputControlManager::addControl(ctl.up, "dpad_up");
    KeyboardControlManager::addKey(ctl.left, "left");
    struct Case {
        const Map* map;
        ControllerFeature* feature;
        int frame;
    };
    // The binding for the current device selects the frame: back is action_right on a pad, hence
    // 36 under MAP_XBOX. The touch map gives 43 for any feature tried, even hiscores, which has no
    // binding here. No map, no binding or no glyph gives 0.
    const Case cases[] = {
        {&Map::MAP_KEYBOARD, &ctl.possess, 19},    {&Map::MAP_KEYBOARD, &ctl.back, 0}, // "space" has no glyph
        {&Map::MAP_KEYBOARD, &ctl.left, 29},       {&Map::MAP_KEYBOARD, &ctl.next, 0}, // no key
        {&Map::MAP_TOUCH, &ctl.possess, 43},       {&Map::MAP_TOUCH, &ctl.hiscores, 43},
        {&Map::MAP_GAMEPAD, &ctl.possess, 31},     {&Map::MAP_XBOX, &ctl.back, 36},
        {&Map::MAP_PLAYSTATION, &ctl.possess, 39}, {&Map::MAP_PLAYSTATION, &ctl.up, 0}, // d-pad: no glyph
        {&Map::MAP_TV_REMOTE, &ctl.possess, 48},   {&Map::MAP_TV_REMOTE, &ctl.back, 47},
        {&Map::MAP_TV_REMOTE, &ctl.left, 0},       {nullptr, &ctl.possess, 0},
    };
    for (const Case& c : cases) {
        CM::controlDisplayMap = c.map;
        EXPECT_EQ(CM::getFeatureFrame(*c.feature), c.frame) << c.feature->name;
    }
}

TEST_F(Hub, MouseUseShowsTheCursorAndOtherDevicesHideIt) {
    MouseControlManager::mouseEnabled = false;
    stage.showCursor(false);
    mouseMove();
    EXPECT_FALSE(stage.cursorVisible());
    EXPECT_FALSE(MouseControlManager::mouseActive());
    // A disabled mouse does not count as a device in use, so the map stays unset as well.
    EXPECT_EQ(CM::controlDisplayMap, nullptr);

    MouseControlManager::mouseEnabled = true;
    mouseMove();
    EXPECT_TRUE(stage.cursorVisible());
    EXPECT_TRUE(MouseControlManager::mouseActive());

    press('S'); // the first key after the mouse leaves the cursor up
    EXPECT_TRUE(stage.cursorVisible());
    EXPECT_FALSE(MouseControlManager::mouseActive());
    press('S');
    EXPECT_FALSE(stage.cursorVisible());

    mouseMove();
    gw::FakeGamepad pad;
    // Unlike the keyboard, a pad hides the cursor on its first press.
    pad.press(gw::GamepadButton::A);
    EXPECT_FALSE(stage.cursorVisible());
    EXPECT_FALSE(MouseControlManager::mouseActive());

    mouseMove();
    MouseControlManager::mouseEnabled = false;
    // Switching the mouse off takes effect at the hub's next update, with no further input needed.
    CM::update();
    EXPECT_FALSE(stage.cursorVisible());
    EXPECT_FALSE(MouseControlManager::mouseActive());
}

TEST_F(Hub, AClickAreaThatStopsAPressKeepsItFromTheHub) {
    // This listener is added after the hub's own, so it needs the priority of 1 to run first and
    // stop the event.
    stage.mouseDown.add([](gw::PointerEvent& e) { e.stopPropagation(); }, 1);
    gw::PointerEvent p;
    stage.mouseDown.dispatch(p);
    EXPECT_FALSE(MouseControlManager::mouseActive());
    // Nothing stops the release, so it reaches the hub and marks the mouse as active.
    stage.mouseUp.dispatch(p);
    EXPECT_TRUE(MouseControlManager::mouseActive());
}

TEST_F(Hub, UpdateRefreshesBothIconDisplays) {
    std::vector<bool> kavu, overlay;
    CM::update(); // no displays: nothing to do
    CM::kavuControlDisplay = std::make_unique<RecordingDisplay>(kavu);
    CM::update(true);
    CM::overlayControlDisplay = std::make_unique<RecordingDisplay>(overlay);
    CM::update();
    // The first display saw the forced update and then the plain one; the second was added between
    // them and saw just the plain one.
    EXPECT_EQ(kavu, (std::vector<bool>{true, false}));
    EXPECT_EQ(overlay, (std::vector<bool>{false}));
}

// A pad control held while the keyboard takes over: its release (or the pad being pulled) switches the map
// back, and must still reach the controls, or the control stays on with nothing held.
TEST_F(Hub, AReleaseThatSwitchesTheMapIsNotEaten) {
    for (bool pull : {false, true}) {
        SCOPED_TRACE(pull ? "pad pulled" : "button released");
        CM::controlDisplayMap = &Map::MAP_GAMEPAD;
        gw::FakeGamepad pad;
        pad.press(gw::GamepadButton::A);
        EXPECT_TRUE(ctl.possess.on());
        // Space is bound to back, not possess, so this takes the map over without touching the
        // feature the pad still holds.
        press(' ');
        EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_KEYBOARD);
        ctl.endFrame();

        if (pull)
            pad.disconnect();
        else
            pad.release(gw::GamepadButton::A);
        EXPECT_EQ(CM::controlDisplayMap, &Map::MAP_GAMEPAD);
        // The map check alone would pass with an eaten release; the zero shows that it also
        // reached the feature.
        EXPECT_EQ(ctl.possess.rawValue(), 0);
        ctl.endFrame();
    }
}
