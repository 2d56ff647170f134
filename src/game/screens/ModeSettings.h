#pragma once

#include "game/town/hauntables/StillQuality.h"

#include <memory>
#include <string>

class KavuClip;

// Every town setting that some mode changes, in one row per mode. A mode's screen applies its row in full
// when it enters, so nothing is left over from the mode played before.
struct ModeSettings {
    std::string hiscoreBoardID;
    std::string ghostFaceClip; // the clip file of the mode's ghost faces
    std::string peopleClip;    // the clip file of the mode's townspeople
    double windowRadius = 80;
    double voiceVolume = 1;
    int exitSeekingThreshold = 4;
    double overQuality = StillQuality::TOWN;
    bool useRopeBases = true;

    // Writes the row into the town's statics; the clips are read from their files, none when one is missing.
    void apply() const;

    // Made at each call, so that ids a build sets at start-up are the ones in force.
    static ModeSettings murkholm();
    static ModeSettings holidays();
    // The retro mansion's: its own ghost over the main town's people, who look for a window much further off.
    static ModeSettings retro();
    static ModeSettings train();
};
