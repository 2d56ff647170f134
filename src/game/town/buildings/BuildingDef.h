#pragma once

#include "platform/geom/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class BuildingStats;

// A building as its mode defines it: what it is made with and every setting it takes before init. A level's
// table is a list of these written with the fields' names (designated initialisers, in the order below); a
// field left out keeps its default. The building carries them as its own fields from then on.
//
// The screens' tables are the one source of a building's view (camBounds), layers (singleLayer) and door
// sounds: the building compiler takes them from there (GameModes::buildingDefs) for every building a screen
// makes, and refuses a layout that gives them again.
struct BuildingDef {
    int buildingID = 0;
    std::string buildingName{}; // the folder of the data file and the stem of the atlas names
    BuildingStats* stats = nullptr;
    bool singleLayer = false; // the building's graphics come from one atlas, name + "Fore"
    bool hasGround = true, hasSky = true;
    bool camCanMove = true; // the view widens on screens wider than 16:9

    gw::Rectangle camBounds{};
    int signLeftFrame = 0, signRightFrame = 0;
    double signLeftOffset = 260, signRightOffset = 260;
    double hudLeft = 0, hudWidth = 0;
    bool lockVertical = true;
    bool leftOfHome = false;
    int music = 0;
    double arrowLimit = 500;
    std::optional<gw::Rectangle> animalBounds{};
    double groundY = 0, groundOffsetX = 100, groundMove = 1;
    double skyMove = 0.9, skyWidth = 1800, skyHeight = 1200;
    double scareMultiplier = 0.85, scareMultiplierMove = 1;
    double scareMultiplierLevel1 = 1, scareMultiplierLevel2 = 1, scareMultiplierLevel3 = 1;
    std::vector<int> specialsList{};
    std::vector<std::string> manVoices{}, womVoices{}, boyVoices{}, girVoices{};
    // The sound kind of each named door, and of every other door; the doors take them as init makes them.
    std::map<std::string, std::string> doorSounds{};
    std::string doorSoundDefault{};
};
