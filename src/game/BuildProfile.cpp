/*
 * Keeps one constant row of start-up values per build and copies a row, part by part, into static
 * fields of the game and the framework. OruGame drives the copying: its constructor calls
 * applySettings, and its start-up hooks call the other apply methods. There is one set of those
 * static fields, so the row applied last is the one in force. Some rows are made from others or
 * from shared parts, which makes their order in the file matter.
 */
#include "game/BuildProfile.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/control/ControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureManager.h"
#include "game/data/OruConfig.h"
#include "game/town/pause/PauseOverlay.h"

#include <memory>

using Map = ControlDisplayMap;

// The build table: one row per application class.

const BuildProfile BuildProfile::DESKTOP = {
    .name = "desktop",
    .storageFolder = "gloomwick",
    .settings = {.touchControls = false,
                 .highSpec = true,
                 .canBackOut = false,
                 .hiscoreDivider = 1,
                 .hiscoreBoardIDs = {"main", "holidays", "retro", "train"},
                 .allowFullScreen = {.value = true, .inDevEnvironment = true}},
    .pause = {.windowedOption = {.value = true, .inDevEnvironment = true},
              .controlsOption = false,
              .quitGameOption = true,
              .uiScaleOption = std::nullopt},
    .controls = {.startMap = &Map::MAP_KEYBOARD,
                 .startMapWithController = &Map::MAP_XBOX,
                 .gameInputMap = &Map::MAP_XBOX,
                 .mouseMap = &Map::MAP_KEYBOARD,
                 .keyboardMap = &Map::MAP_KEYBOARD,
                 .bannedMaps = {},
                 .touchMode = false,
                 .eatControlSwitch = true},
    .assets = {.source = "assets/",
               .typeFolders = {{"amf", "amf/"}, {"atf", "atf-dsk/"}, {"mp3", "mp3/"}, {"xml", "xml/"}},
               .textureScale = 1,
               .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_NONE,
               .textureType = TextureManager::TEXTURE_TYPE_ATF},
};

namespace {
// Has to stay above the rows that copy it. It holds a vector, so it is filled at run time, and
// constants of one source file are filled from top to bottom; a row placed higher would copy it
// unfilled.
const BuildProfile::Controls MOBILE_CONTROLS = {.startMap = &Map::MAP_TOUCH,
                                                .startMapWithController = &Map::MAP_GAMEPAD,
                                                .gameInputMap = &Map::MAP_GAMEPAD,
                                                .mouseMap = &Map::MAP_TOUCH,
                                                .keyboardMap = nullptr,
                                                .bannedMaps = {&Map::MAP_KEYBOARD},
                                                .touchMode = true,
                                                .eatControlSwitch = true};

// The windowed entry shows only in the development environment. uiScaleOption holds the value
// false, which is written over the overlay's default, unlike DESKTOP's empty one.
const BuildProfile::PauseSwitches MOBILE_PAUSE = {
    .windowedOption = {.value = false, .inDevEnvironment = true},
    .controlsOption = false,
    .quitGameOption = true,
    .uiScaleOption = false};

// The weaker devices of the Android builds: no strong-device effects, scores in tenths, backing out of the
// pause pages, and the Android folders whose largest textures are the half-size ones.
BuildProfile android(const char* name, const char* storageFolder, std::array<const char*, 4> boards,
                     BuildProfile::DevSwitch allowFullScreen) {
    // Works on a copy, so MOBILE_CONTROLS and the row MOBILE keep eatControlSwitch true.
    BuildProfile::Controls controls = MOBILE_CONTROLS;
    controls.eatControlSwitch = false;
    // The png folder stands where DESKTOP has an atf one, to match the PNG texture type below;
    // change the two together.
    return {.name = name,
            .storageFolder = storageFolder,
            .settings = {.touchControls = true,
                         .highSpec = false,
                         .canBackOut = true,
                         .hiscoreDivider = 10,
                         .hiscoreBoardIDs = boards,
                         .allowFullScreen = allowFullScreen},
            .pause = MOBILE_PAUSE,
            .controls = controls,
            .assets = {
                .source = "assets/",
                .typeFolders = {{"amf", "amf/"}, {"mp3", "mp3-and/"}, {"png", "png-and/"}, {"xml", "xml/"}},
                .textureScale = 1,
                .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_HALF,
                .textureType = TextureManager::TEXTURE_TYPE_PNG}};
}
} // namespace

// Copies DESKTOP.assets, so it must stay below DESKTOP, and a change to the desktop folders or
// texture values reaches this build too.
const BuildProfile BuildProfile::MOBILE = {
    .name = "mobile",
    .storageFolder = "gloomwick-mobile",
    .settings = {.touchControls = true,
                 .highSpec = true,
                 .canBackOut = false,
                 .hiscoreDivider = 1,
                 .hiscoreBoardIDs = {"main", "holidays", "retro", "train"},
                 .allowFullScreen = {.value = true, .inDevEnvironment = true}},
    .pause = MOBILE_PAUSE,
    .controls = MOBILE_CONTROLS,
    .assets = DESKTOP.assets,
};

// The last pair fills a DevSwitch in the order value, inDevEnvironment, so {true, true} allows
// full screen in both cases.
const BuildProfile BuildProfile::ANDROID =
    android("android", "gloomwick-android", {"main", "holidays", "retro", "train"}, {true, true});

// The store's own ids of the four leaderboards; in the development environment the game keeps to a window.
const BuildProfile BuildProfile::STORE = android(
    "store", "gloomwick-store",
    {"gwk-board-murkholm", "gwk-board-holidays", "gwk-board-retro", "gwk-board-train"}, {true, false});

void BuildProfile::applySettings(bool devEnvironment) const {
    OruConfig::TOUCH_CONTROLS = settings.touchControls;
    OruConfig::HIGH_SPEC = settings.highSpec;
    OruConfig::CAN_BACK_OUT = settings.canBackOut;
    OruConfig::HISCORE_DIVIDER = settings.hiscoreDivider;
    const auto& boards = settings.hiscoreBoardIDs;
    // The main town's board is the one in force until a mode's screen picks its own.
    OruConfig::HISCORE_BOARD_ID = boards[0];
    // The ids are told apart by position alone: two swapped entries still compile, and each mode
    // would then get the other's board.
    OruConfig::MAIN_HISCORE_BOARD_ID = boards[0];
    OruConfig::HOLIDAYS_HISCORE_BOARD_ID = boards[1];
    OruConfig::RETRO_HISCORE_BOARD_ID = boards[2];
    OruConfig::TRAIN_HISCORE_BOARD_ID = boards[3];
    ResizableStage::allowFullScreen = settings.allowFullScreen.in(devEnvironment);
}

void BuildProfile::applyPauseSwitches(bool devEnvironment) const {
    PauseOverlay::windowedOptionEnabed = pause.windowedOption.in(devEnvironment);
    PauseOverlay::controlsOptionEnabed = pause.controlsOption;
    PauseOverlay::quitGameEnabled = pause.quitGameOption;
    // An empty option writes nothing. The test asks whether there is a value, not whether it is
    // true, so a stored false is still written.
    if (pause.uiScaleOption) PauseOverlay::uiScaleOptionEnabed = *pause.uiScaleOption;
}

// Only the first map depends on controllerConnected: MOBILE starts with MAP_TOUCH, or with
// MAP_GAMEPAD when it is true.
void BuildProfile::applyControls(bool controllerConnected) const {
    ControlManager::controlDisplayMap =
        controllerConnected ? controls.startMapWithController : controls.startMap;
    ControlManager::controlDisplayMapGameInput = controls.gameInputMap;
    ControlManager::controlDisplayMapMouse = controls.mouseMap;
    ControlManager::controlDisplayMapKeyboard = controls.keyboardMap;
    ControlManager::controlDisplayMapsBanned = controls.bannedMaps;
    ControlManager::eatControlSwitch = controls.eatControlSwitch;
    KavuClick::touchMode = controls.touchMode;
}

// The mobile build calls this twice, in its constructor for the loading clip and again in
// setupAssets, so it has to bear repeating: each call makes a new source and adds the same type
// folders again.
void BuildProfile::applyAssets() const {
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>(assets.source));
    for (const TypeFolder& f : assets.typeFolders)
        AssetManager::addAssetTypeSource(f.type, f.folder);
    TextureManager::scale = assets.textureScale;
    TextureManager::maxAutoSizedTexture = assets.maxAutoSizedTexture;
    // Zero leaves defaultTextureType as it was.
    if (assets.textureType) TextureManager::defaultTextureType = assets.textureType;
}
