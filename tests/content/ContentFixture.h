#pragma once

#include "fakes/OffscreenGlTest.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The content the build made, read as the desktop build reads it: the asset folder of <build>/app with its
// folders per file type, and one hidden window for drawing.
class ContentTest : public OffscreenGlTest {
protected:
    static std::filesystem::path buildDir() { return std::getenv("GLOOMWICK_BUILD_DIR"); }
    static std::filesystem::path assetsDir() { return buildDir() / "app" / "assets"; }

    void SetUp() override {
        gw::Files::setAppDir(buildDir() / "app");
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("amf", "amf/");
        AssetManager::addAssetTypeSource("atf", "atf-dsk/");
        AssetManager::addAssetTypeSource("mp3", "mp3/");
        AssetManager::addAssetTypeSource("xml", "xml/");
        KavuFormatter::registerClasses();
        TextureManager::reset();
    }
    void TearDown() override {
        TextureManager::reset();
        AssetManager::reset();
        gw::Files::setAppDir({});
    }

    // Registers and loads the clip's atlas (the clip's own stem, prefix "i").
    static bool loadAtlas(const std::string& stem, const std::vector<std::string>& prefixes = {"i"}) {
        TextureManager::addAtlas(stem, stem, prefixes);
        bool done = false;
        TextureManager::loadAtlas(stem, [&](bool) { done = true; });
        return done && TextureManager::hasLoadedAtlas(stem);
    }
};

// The three clips of the framework, as the code names them.
inline const char* const LOADING_SCREEN = "framework/loadingScreen/loadingScreen";
inline const char* const ACHIEVEMENT_POPUP = "framework/achievementPopup/achievementPopup";
inline const char* const KEY_ICONS = "framework/keyIcons/keyIcons";
// The main town's ghost faces, drawn from the atlas that the ghosts share with the townspeople.
inline const char* const GHOST_CLIP = "town/ghost/ghost";
inline const char* const PEOPLE_GHOSTS = "town/peopleghosts/peopleghosts";
// The holiday store's ghost and shoppers, in an atlas of their own.
inline const char* const HOLIDAYS_GHOST_CLIP = "town/holidaysGhost/holidaysGhost";
inline const char* const HOLIDAYS_PEOPLE_CLIP = "town/holidaysPeople/holidaysPeople";
inline const char* const HOLIDAYS_PEOPLE_GHOSTS = "town/holidayspeopleghosts/holidayspeopleghosts";
// The retro mansion's ghost, in an atlas with the main town's people drawn in the mode's look.
inline const char* const RETRO_GHOST_CLIP = "town/retroGhost/retroGhost";
inline const char* const RETRO_PEOPLE_GHOSTS = "town/retropeopleghosts/retropeopleghosts";
// The train's puff ghost and its passengers (the town's people) share the train's atlas; its sky and ground
// films draw from the train's own sky, ground and signs atlas.
inline const char* const TRAIN_GHOST_CLIP = "town/trainGhost/trainGhost";
inline const char* const TRAIN_PEOPLE_GHOSTS = "town/trainpeopleghosts/trainpeopleghosts";
inline const char* const TRAIN_SKY_GROUND_SIGNS = "town/trainskygroundsigns/trainskygroundsigns";
inline const char* const TRAIN_SKY_CLIP = "town/trainGhostSky/trainGhostSky";
inline const char* const TRAIN_GROUND_CLIP = "town/trainGhostGround/trainGhostGround";
