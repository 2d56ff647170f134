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
               .maxAutoSizedTexture = TextureManager::TEXTURE_SIZE_NONE},
};

void BuildProfile::applySettings(bool devEnvironment) const {
    OruConfig::TOUCH_CONTROLS = settings.touchControls;
    OruConfig::HIGH_SPEC = settings.highSpec;
    OruConfig::CAN_BACK_OUT = settings.canBackOut;
    OruConfig::HISCORE_DIVIDER = settings.hiscoreDivider;
    const auto& boards = settings.hiscoreBoardIDs;
    // The main town's board is the one in force until a mode's screen picks its own.
    OruConfig::HISCORE_BOARD_ID = boards[0];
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
    if (pause.uiScaleOption) PauseOverlay::uiScaleOptionEnabed = *pause.uiScaleOption;
}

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

void BuildProfile::applyAssets() const {
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>(assets.source));
    for (const TypeFolder& f : assets.typeFolders)
        AssetManager::addAssetTypeSource(f.type, f.folder);
    TextureManager::scale = assets.textureScale;
    TextureManager::maxAutoSizedTexture = assets.maxAutoSizedTexture;
}
