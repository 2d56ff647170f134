/*
 * Checks which glyph frame an icon inside a player shows as the control device changes. The
 * fixture binds keys to a small controller, hands a fresh display to the static ControlManager and
 * builds a player with two icon paths. The tests then register paths with the display, switch
 * device or map, run an update and read the current frame back from the player. The managers hold
 * static state, so the fixture resets them before and after each test.
 */
#include "framework/kavu/control/KavuControlDisplay.h"
#include "framework/control/AbstractController.h"
#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class IconController : public AbstractController {
public:
    ControllerFeature possess, jump, next;
    IconController() {
        // Features are handed over by address, and the tests pass the same addresses to the
        // display, so the controller has to outlive its registrations.
        setFeatures({{"possess", &possess}, {"jump", &jump}, {"next", &next}});
        // This is the one feature with a simple type and the one without a key, so it has a glyph
        // on the TV remote map but none on the keyboard map, the reverse of possess.
        next.simpleType = "next";
    }
};

class KavuControlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        KavuPlayerController::reset();
        ControlManager::reset();
        KeyboardControlManager::reset();
        KeyboardControlManager::registerController(controller);
        KeyboardControlManager::addKey(controller.possess, "s");
        KeyboardControlManager::addKey(controller.jump, "space");
        ControlManager::controlDisplayMapKeyboard = &ControlDisplayMap::MAP_KEYBOARD;
        ControlManager::controlDisplayMapMouse = &ControlDisplayMap::MAP_TOUCH;
        ControlManager::onUseKeyboard();
        ControlManager::kavuControlDisplay = std::make_unique<KavuControlDisplay>();
        // ControlManager owns the display; this pointer is borrowed and must not be used after the
        // manager is reset.
        display = static_cast<KavuControlDisplay*>(ControlManager::kavuControlDisplay.get());

        // Two buttons whose "key" children are the 48 glyph frames.
        TestClip c;
        int glyphs = c.timeline(48);
        int button = c.timeline(3);
        c.child(button, {1, 2, 3}, "play.key", glyphs);
        int root = c.timeline(1);
        c.child(root, {1}, "play", button);
        // Both icons share one glyph timeline, yet each path keeps its own current frame: the
        // first test reads 19 and 0 at the same moment.
        c.child(root, {1}, "info", glyphs);
        player = std::make_unique<KavuPlayer>(c.build(root));
    }
    void TearDown() override {
        // The player goes first, while the display that may hold entries for it still exists.
        player.reset();
        ControlManager::reset();
        KeyboardControlManager::reset();
        KavuPlayerController::reset();
    }

    IconController controller;
    KavuControlDisplay* display = nullptr;
    std::unique_ptr<KavuPlayer> player;
};

TEST_F(KavuControlDisplayTest, IconsFollowTheDeviceInUse) {
    display->add(player.get(), "play.key", &controller.possess);
    display->add(player.get(), "info", &controller.next);
    EXPECT_EQ(player->getCurrentFrame("play.key"), 19) << "'s' on the keyboard";
    EXPECT_EQ(player->getCurrentFrame("info"), 0) << "the keyboard map has no 'next'";

    ControlManager::onUseMouse();
    ControlManager::update();
    EXPECT_EQ(player->getCurrentFrame("play.key"), 43);
    EXPECT_EQ(player->getCurrentFrame("info"), 43);

    ControlManager::controlDisplayMapKeyboard = &ControlDisplayMap::MAP_TV_REMOTE;
    ControlManager::onUseKeyboard();
    ControlManager::update();
    EXPECT_EQ(player->getCurrentFrame("play.key"), 0) << "no simple role: no glyph";
    EXPECT_EQ(player->getCurrentFrame("info"), 48);
}

TEST_F(KavuControlDisplayTest, UnderSimpleControlsOnlyAForcedUpdateMovesIcons) {
    ControlManager::isKeyboardSimpleControls = true;
    ControlManager::onUseKeyboard();
    display->add(player.get(), "play.key", &controller.possess);
    EXPECT_EQ(player->getCurrentFrame("play.key"), 19) << "add shows the frame at once";
    // The map is swapped directly, without a device switch, so a lookup would now give 43. The
    // plain update leaves 19 in place and the forced one moves the icon.
    ControlManager::controlDisplayMap = &ControlDisplayMap::MAP_TOUCH;
    ControlManager::update();
    EXPECT_EQ(player->getCurrentFrame("play.key"), 19);
    ControlManager::update(true);
    EXPECT_EQ(player->getCurrentFrame("play.key"), 43);
}

TEST_F(KavuControlDisplayTest, EntriesAreAddedChangedAndRemovedByPlayerAndPath) {
    display->add(player.get(), "play.key", &controller.possess);
    display->add(player.get(), "play.key", &controller.possess);
    // Adding the same path twice keeps two entries and a removal takes one: 2 - 1 = 1. Had the
    // second add been merged, none would be left here.
    display->remove(player.get(), "play.key", &controller.jump); // the feature is not compared
    ASSERT_EQ(display->numEntries(), 1u);
    ControlManager::onUseMouse();
    display->update();
    EXPECT_EQ(player->getCurrentFrame("play.key"), 43) << "the entry left is still updated";

    ControlManager::onUseKeyboard();
    display->change(player.get(), "play.key", &controller.jump);
    EXPECT_EQ(player->getCurrentFrame("play.key"), 0) << "'space' has no glyph";
    display->change(player.get(), "info", &controller.possess);
    EXPECT_EQ(player->getCurrentFrame("info"), 19) << "moved once";
    EXPECT_EQ(display->numEntries(), 1u) << "but not registered";

    display->add(player.get(), "nowhere", &controller.possess); // no timeline: nothing moves
    display->clear();
    EXPECT_EQ(display->numEntries(), 0u);
}

TEST_F(KavuControlDisplayTest, ADestroyedPlayerLeavesTheDisplay) {
    display->add(player.get(), "play.key", &controller.possess);
    player.reset();
    EXPECT_EQ(display->numEntries(), 0u);
    // If the entry had stayed, this forced update would reach through a dangling player pointer.
    ControlManager::update(true);
}

} // namespace
