/*
 * Boots the desktop, mobile, Android and store builds, and one made up here, and compares the
 * settings each leaves in force with expected values written out by hand. Those values come from
 * functions that start from the desktop's and change what differs, so an error in a build's
 * profile cannot carry over into the expectation. For each row the test resets the game state,
 * links a temporary application folder to the built assets, sets up the marker file, controller
 * and touch screen, boots, and runs until the title is up. The settings are static and outlive a
 * harness, hence the reset before each row and after the test.
 */
#include "framework/assets/AssetManager.h"
#include "framework/control/ControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureManager.h"
#include "game/BuildProfile.h"
#include "game/OruGame.h"
#include "game/OruGameMob.h"
#include "game/OruGameMobAnd.h"
#include "game/OruGameMobAndPlay.h"
#include "game/data/OruConfig.h"
#include "game/screens/TitleScreen.h"
#include "game/town/pause/PauseOverlay.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/TempFolder.h"
#include "platform/runtime/Device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Map = ControlDisplayMap;

// A build that turns every value of the desktop's row, so a hook that wrote a value of its own in place of
// its build's would show.
const BuildProfile TURNED = {
    .name = "turned",
    .settings = {.touchControls = true,
                 .highSpec = false,
                 .canBackOut = true,
                 .hiscoreDivider = 10,
                 .hiscoreBoardIDs = {"board-1", "board-2", "board-3", "board-4"},
                 .allowFullScreen = {.value = false, .inDevEnvironment = true}},
    .pause = {.windowedOption = {.value = false, .inDevEnvironment = true},
              .controlsOption = true,
              .quitGameOption = false,
              .uiScaleOption = true},
    .controls = {.startMap = &Map::MAP_TOUCH,
                 .startMapWithController = &Map::MAP_GAMEPAD,
                 .gameInputMap = &Map::MAP_GAMEPAD,
                 .mouseMap = &Map::MAP_TOUCH,
                 .keyboardMap = nullptr,
                 .bannedMaps = {&Map::MAP_KEYBOARD},
                 .touchMode = true,
                 .eatControlSwitch = false},
    .assets = {.source = "content/",
               .typeFolders = {{"amf", "clips/"},
                               {"atf", "textures/"},
                               {"mp3", "sounds/"},
                               {"png", "pictures/"},
                               {"xml", "atlases/"}},
               .textureScale = 2,
               .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF},
};

// Gives OruGame the TURNED profile in place of the desktop's. The constructor takes no arguments,
// which is why its row calls boot() without one while the others pass false.
class TurnedGame : public OruGame {
public:
    TurnedGame() : OruGame(TURNED, false) {}
};

// What a build has in force once its title runs.
struct Applied {
    bool touchControls, highSpec, canBackOut;
    int hiscoreDivider;
    std::array<std::string, 4> boards; // main town, holidays, retro, train
    bool allowFullScreen;
    bool windowedOption, controlsOption, quitGameOption, uiScaleOption;
    // Maps are compared by address, so the build must point at the very map named here and not at
    // an equal copy. Null means that no map is set for that device.
    const Map *map, *gameInputMap, *mouseMap, *keyboardMap;
    std::vector<const Map*> bannedMaps;
    bool touchMode, eatControlSwitch;
    std::vector<std::pair<std::string, std::string>> files; // asset id, the file it is read from
    double textureScale;
    int maxAutoSizedTexture;
    const char* titleTexture; // the variant of the title's first texture that loads
    // From here on the defaults are what the desktop and the turned build expect, so their
    // functions leave these fields out; mobileApplied changes them.
    bool keepAwake = false;
    // The two-button scheme: in force, and for the mouse, the keyboard and the controller once used.
    std::array<bool, 4> simpleControls = {false, false, false, false};
    bool lockToGamePad = false;
};

// A connected controller changes nothing here but the starting map, and the development
// environment changes nothing at all, so it is not a parameter. The file pairs try one id per
// extension: a/b.atf goes to the atf-dsk folder, while .png and .txt have no folder of their own
// and stay directly under assets.
Applied desktopApplied(bool controller) {
    return {.touchControls = false,
            .highSpec = true,
            .canBackOut = false,
            .hiscoreDivider = 1,
            .boards = {"main", "holidays", "retro", "train"},
            .allowFullScreen = true,
            .windowedOption = true,
            .controlsOption = false,
            .quitGameOption = true,
            .uiScaleOption = false,
            .map = controller ? &Map::MAP_XBOX : &Map::MAP_KEYBOARD,
            .gameInputMap = &Map::MAP_XBOX,
            .mouseMap = &Map::MAP_KEYBOARD,
            .keyboardMap = &Map::MAP_KEYBOARD,
            .bannedMaps = {},
            .touchMode = false,
            .eatControlSwitch = true,
            .files = {{"a/b.amf", "app:/assets/amf/a/b.amf"},
                      {"a/b.atf", "app:/assets/atf-dsk/a/b.atf"},
                      {"a/b.mp3", "app:/assets/mp3/a/b.mp3"},
                      {"a/b.png", "app:/assets/a/b.png"},
                      {"a/b.xml", "app:/assets/xml/a/b.xml"},
                      {"a/b.txt", "app:/assets/a/b.txt"}},
            .textureScale = 1,
            .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_NONE,
            .titleTexture = "FULL.atf"};
}

// Full screen and the windowed option are the two values TURNED gives separately for the
// development environment, false outside and true inside, so both equal devEnvironment. A path is
// the source, the type's folder and the id: "content/", "clips/" and "a/b.amf" give
// app:/content/clips/a/b.amf. TURNED lists no folder for txt, so that file stays directly under
// content.
Applied turnedApplied(bool devEnvironment, bool controller) {
    return {.touchControls = true,
            .highSpec = false,
            .canBackOut = true,
            .hiscoreDivider = 10,
            .boards = {"board-1", "board-2", "board-3", "board-4"},
            .allowFullScreen = devEnvironment,
            .windowedOption = devEnvironment,
            .controlsOption = true,
            .quitGameOption = false,
            .uiScaleOption = true,
            .map = controller ? &Map::MAP_GAMEPAD : &Map::MAP_TOUCH,
            .gameInputMap = &Map::MAP_GAMEPAD,
            .mouseMap = &Map::MAP_TOUCH,
            .keyboardMap = nullptr,
            .bannedMaps = {&Map::MAP_KEYBOARD},
            .touchMode = true,
            .eatControlSwitch = false,
            .files = {{"a/b.amf", "app:/content/clips/a/b.amf"},
                      {"a/b.atf", "app:/content/textures/a/b.atf"},
                      {"a/b.mp3", "app:/content/sounds/a/b.mp3"},
                      {"a/b.png", "app:/content/pictures/a/b.png"},
                      {"a/b.xml", "app:/content/atlases/a/b.xml"},
                      {"a/b.txt", "app:/content/a/b.txt"}},
            .textureScale = 2,
            .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF,
            .titleTexture = "HALF.atf"};
}

// The order matters to the reader of mobileApplied: the values for Mobile are the base, Android
// adds to them, and Store takes the Android changes before its own.
enum class Build { Mobile, Android, Store };

// The phone builds: the desktop's values with the touch controls, the touch icons and the mobile pause
// switches; the Android ones with the weaker devices' settings, their folders and the remote's scheme
// without a touch screen; the store's with its leaderboards and no full screen in the development
// environment.
Applied mobileApplied(Build build, bool devEnvironment, bool controller, bool touchScreen = true) {
    // Starting from the desktop's row means that a value not assigned below, such as the texture
    // scale, is expected to be the same on the phones.
    Applied a = desktopApplied(controller);
    a.touchControls = true;
    a.windowedOption = devEnvironment;
    a.uiScaleOption = false;
    a.map = controller ? &Map::MAP_GAMEPAD : &Map::MAP_TOUCH;
    a.gameInputMap = &Map::MAP_GAMEPAD;
    a.mouseMap = &Map::MAP_TOUCH;
    a.keyboardMap = nullptr;
    a.bannedMaps = {&Map::MAP_KEYBOARD};
    a.touchMode = true;
    a.keepAwake = true;
    // The mobile build keeps the desktop's asset folders, score divider and strong-device setting.
    // What follows applies to both Android builds.
    if (build == Build::Mobile) return a;
    a.highSpec = false;
    a.canBackOut = true;
    a.hiscoreDivider = 10;
    a.eatControlSwitch = false;
    // The whole list is replaced, so the unchanged types are repeated. Against the desktop, atf
    // loses its folder, and mp3 and png move to mp3-and and png-and.
    a.files = {{"a/b.amf", "app:/assets/amf/a/b.amf"},     {"a/b.atf", "app:/assets/a/b.atf"},
               {"a/b.mp3", "app:/assets/mp3-and/a/b.mp3"}, {"a/b.png", "app:/assets/png-and/a/b.png"},
               {"a/b.xml", "app:/assets/xml/a/b.xml"},     {"a/b.txt", "app:/assets/a/b.txt"}};
    a.maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF;
    a.titleTexture = "HALF.png";
    // Without a touch screen the remote takes the place of the finger. The keyboard gets the
    // remote's map, the mouse has none, and the interface scale option turned off above comes back
    // on.
    if (!touchScreen) {
        a.map = controller ? &Map::MAP_GAMEPAD : &Map::MAP_TV_REMOTE;
        a.mouseMap = nullptr;
        a.keyboardMap = &Map::MAP_TV_REMOTE;
        a.uiScaleOption = true;
        // The first entry is the scheme in force at the title. A controller connected before
        // start-up uses the full scheme, so it is false then; the mouse and keyboard entries stay
        // true either way, for when those are used.
        a.simpleControls = {!controller, true, true, false};
        a.lockToGamePad = true;
    }
    if (build == Build::Store) {
        // The order is that of Applied::boards. The first id is expected twice, as the main town's
        // board and as the board selected at the title.
        a.boards = {"gwk-board-murkholm", "gwk-board-holidays", "gwk-board-retro", "gwk-board-train"};
        // This is the reverse of the turned build: full screen is allowed outside the development
        // environment and refused inside it.
        a.allowFullScreen = !devEnvironment;
    }
    return a;
}

using Folders = std::vector<std::pair<const char*, const char*>>; // in the app folder, below the built assets
// The empty target links the root of the built assets as a single "assets" folder, so all type
// folders are reached beneath it.
const Folders DESKTOP_FOLDERS = {{"assets", ""}};
// Each pair is the link's path in the app folder, then the built folder it leads to. The names on
// the left must match the source and type folders in TURNED, or the checks for shipped content
// find nothing.
const Folders TURNED_FOLDERS = {{"content/clips", "amf"},
                                {"content/textures", "atf-dsk"},
                                {"content/sounds", "mp3"},
                                {"content/pictures", "png-and"},
                                {"content/atlases", "xml"}};

struct BuildRow {
    const char* name;
    bool devEnvironment, controller; // "app:/dev.txt" there; a game controller connected before start-up
    // Each build is a different template argument to boot(), so the rows hold a callable to let
    // one loop start them all.
    std::function<void(AppHarness&)> boot;
    Folders folders;
    Applied applied;
    // Placed last with a default so that just the rows without a touch screen have to give it.
    bool touchScreen = true;
};

// The application folder with links to the content the build made.
fs::path appFolderOf(const Folders& folders) {
    // GLOOMWICK_BUILD_DIR must be set and the assets already built, as the links lead into that
    // folder.
    const fs::path built = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" / "assets";
    const fs::path app = freshTempFolder("app");
    for (const auto& [link, target] : folders) {
        // The link's parent has to exist first: "content/clips" needs a real "content" folder. The
        // link itself must not be created as a directory, or making the symlink would fail.
        fs::create_directories((app / link).parent_path());
        fs::create_directory_symlink(built / target, app / link);
    }
    return app;
}

// TearDown also runs when a fatal assertion leaves the test early, so the changed statics do not
// reach the next test.
class BuildBootTest : public ::testing::Test {
protected:
    void TearDown() override { resetGameState(); }
};

// Each build class boots on the shipped content, in and out of the development environment, with and without
// a controller, to a running title with its row in force.
TEST_F(BuildBootTest, EachBuildBootsToTheTitleWithItsRowApplied) {
    const auto desktop = [](AppHarness& h) { h.boot<OruGame>(false); };
    const auto turned = [](AppHarness& h) { h.boot<TurnedGame>(); };
    const auto mobile = [](AppHarness& h) { h.boot<OruGameMob>(false); };
    const auto android = [](AppHarness& h) { h.boot<OruGameMobAnd>(false); };
    const auto store = [](AppHarness& h) { h.boot<OruGameMobAndPlay>(false); };
    using B = Build;
    // The flags appear twice in a row, once to prepare the harness and once to build the expected
    // values, and the two must agree. In "android, no touch screen, a controller" both the harness
    // and mobileApplied get controller true and touchScreen false.
    const BuildRow rows[] = {
        {"desktop", false, false, desktop, DESKTOP_FOLDERS, desktopApplied(false)},
        {"desktop, development environment", true, false, desktop, DESKTOP_FOLDERS, desktopApplied(false)},
        {"desktop, a controller connected", false, true, desktop, DESKTOP_FOLDERS, desktopApplied(true)},
        {"turned", false, false, turned, TURNED_FOLDERS, turnedApplied(false, false)},
        {"turned, development environment, a controller", true, true, turned, TURNED_FOLDERS,
         turnedApplied(true, true)},
        {"mobile", false, false, mobile, DESKTOP_FOLDERS, mobileApplied(B::Mobile, false, false)},
        {"mobile, development environment, a controller", true, true, mobile, DESKTOP_FOLDERS,
         mobileApplied(B::Mobile, true, true)},
        {"android", false, false, android, DESKTOP_FOLDERS, mobileApplied(B::Android, false, false)},
        {"android, a controller", false, true, android, DESKTOP_FOLDERS,
         mobileApplied(B::Android, false, true)},
        {"android, no touch screen", false, false, android, DESKTOP_FOLDERS,
         mobileApplied(B::Android, false, false, false), false},
        {"android, no touch screen, a controller", false, true, android, DESKTOP_FOLDERS,
         mobileApplied(B::Android, false, true, false), false},
        {"store", false, false, store, DESKTOP_FOLDERS, mobileApplied(B::Store, false, false)},
        {"store, development environment", true, false, store, DESKTOP_FOLDERS,
         mobileApplied(B::Store, true, false)},
    };
    for (const BuildRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, a value left by the row before could pass for one that this build applied.
        resetGameState();
        const fs::path appDir = appFolderOf(row.folders);
        {
            AppHarness::Options o;
            o.appDir = appDir;
            o.gl = false;
            // The harness lives in an inner block so that it is destroyed before its application
            // folder is removed at the end of the row.
            AppHarness harness(o);
            ASSERT_TRUE(harness.ready());
            // The marker, the controller and the touch screen type describe the device the game
            // starts on, so they are set before boot(). Set later, they could miss the start-up
            // choice of maps and settings.
            if (row.devEnvironment) harness.writeAppFile("dev.txt", "");
            if (row.controller) harness.gamepad();
            gw::Device::setTouchScreenType(row.touchScreen ? "finger" : "none");
            row.boot(harness);
            ASSERT_EQ(static_cast<GameBase*>(harness.app())->isDevEnvironment, row.devEnvironment);
            // Settings are compared once the title is running, not merely current. The cast gives
            // null while another screen or none is shown, which keeps the wait going.
            ASSERT_TRUE(harness.runUntilDecoded([&] {
                auto* title = dynamic_cast<TitleScreen*>(harness.currentScreen());
                return title && title->isRunning;
            }));

            const Applied& a = row.applied;
            EXPECT_EQ(OruConfig::TOUCH_CONTROLS, a.touchControls);
            EXPECT_EQ(OruConfig::HIGH_SPEC, a.highSpec);
            EXPECT_EQ(OruConfig::CAN_BACK_OUT, a.canBackOut);
            EXPECT_EQ(OruConfig::HISCORE_DIVIDER, a.hiscoreDivider);
            EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, a.boards[0]);
            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces. The four boards are compared as one array, in the order main
            // town, holidays, retro, train.
            EXPECT_EQ((std::array{OruConfig::MAIN_HISCORE_BOARD_ID, OruConfig::HOLIDAYS_HISCORE_BOARD_ID,
                                  OruConfig::RETRO_HISCORE_BOARD_ID, OruConfig::TRAIN_HISCORE_BOARD_ID}),
                      a.boards);
            EXPECT_EQ(ResizableStage::allowFullScreen, a.allowFullScreen);

            EXPECT_EQ(PauseOverlay::windowedOptionEnabed, a.windowedOption);
            EXPECT_EQ(PauseOverlay::controlsOptionEnabed, a.controlsOption);
            EXPECT_EQ(PauseOverlay::quitGameEnabled, a.quitGameOption);
            EXPECT_EQ(PauseOverlay::uiScaleOptionEnabed, a.uiScaleOption);

            EXPECT_EQ(ControlManager::controlDisplayMap, a.map);
            EXPECT_EQ(ControlManager::controlDisplayMapGameInput, a.gameInputMap);
            EXPECT_EQ(ControlManager::controlDisplayMapMouse, a.mouseMap);
            EXPECT_EQ(ControlManager::controlDisplayMapKeyboard, a.keyboardMap);
            // This compares the pointers in order, so an empty list on the desktop means that no
            // map is banned.
            EXPECT_EQ(ControlManager::controlDisplayMapsBanned, a.bannedMaps);
            EXPECT_EQ(KavuClick::touchMode, a.touchMode);
            EXPECT_EQ(ControlManager::eatControlSwitch, a.eatControlSwitch);
            EXPECT_EQ((std::array{ControlManager::isSimpleControls, ControlManager::isMouseSimpleControls,
                                  ControlManager::isKeyboardSimpleControls,
                                  ControlManager::isGamepadSimpleControls}),
                      a.simpleControls);
            EXPECT_EQ(ControlManager::lockToGamePad, a.lockToGamePad);
            EXPECT_EQ(gw::Device::systemIdleMode(), a.keepAwake ? "keepAwake" : "normal");
            // Touch points are expected in all rows, the desktop's and the ones without a touch
            // screen included, so this is not a field of Applied.
            EXPECT_EQ(gw::Device::multitouchInputMode(), "touchPoint");

            // These ids test just the mapping from an id to a path. Whether real content lies
            // behind the folders is checked by the loop that follows.
            for (const auto& [id, file] : a.files)
                EXPECT_EQ(AssetManager::getAssetPath(id), file) << id;
            EXPECT_DOUBLE_EQ(TextureManager::scale, a.textureScale);
            EXPECT_EQ(TextureManager::maxAutoSizedTexture, a.maxAutoSizedTexture);
            // The folders lead to the shipped content.
            for (const char* id : {"screens/title/title.amf", "screens/title/title0.xml", "music/menu.mp3"})
                EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
            // The id is given without size or extension, and the suffix of the chosen variant
            // shows both: FULL.atf on the desktop and mobile, HALF.png on the Android builds.
            auto texture = TextureManager::chooseVariant("screens/title/title0");
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->suffix, a.titleTexture);
        }
        fs::remove_all(appDir); // the links, not the content
    }
}

} // namespace
