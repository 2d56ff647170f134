#pragma once

#include "game/data/BuildingStats.h"
#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// The whole saved game as it travels in save slot 1: the records of the eight playable buildings, the usage
// tables, the continue flags, the volumes, the interface scale, full screen and each mode's best rank and
// time. Decoding makes it with these defaults and sets what the stream holds, so an older record reads too.
// The building records are not owned: a decoded record's live in its decode heap, a written one's wherever
// the writer keeps them.
class OruGameSave {
public:
    static constexpr const char* ALIAS = "com.wrenfold.oru.data.OruGameSave";

    // Id → count; an id never reported has no value.
    using Usage = std::vector<std::optional<int32_t>>;

    BuildingStats* museum = nullptr;
    BuildingStats* hospital = nullptr;
    BuildingStats* theatre = nullptr;
    BuildingStats* ship = nullptr;
    BuildingStats* clock = nullptr;
    BuildingStats* store = nullptr;
    BuildingStats* mansion = nullptr;
    BuildingStats* train = nullptr;
    int32_t ghostsFound = 1;
    int32_t currentGhost = 0;
    Usage ghostUsage;
    Usage hauntableUsage;
    Usage hauntableUsageHolidays;
    Usage hauntableUsageRetro;
    Usage hauntableUsageTrain;
    bool hasStarted = false;
    bool hasStartedHolidays = false;
    bool hasStartedRetro = false;
    bool hasStartedTrain = false;
    double musicVolume = 1;
    double sfxVolume = 1;
    double speechVolume = 1;
    double uiScale = -1; // -1: the record holds none
    bool fullscreen = false;
    // 0: the record holds none; 2147483647 (ranks) and 4294967295 (times): no game finished yet.
    int32_t bestRankMurkholm = 0;
    int32_t bestRankHolidays = 0;
    int32_t bestRankRetro = 0;
    int32_t bestRankTrain = 0;
    uint32_t bestTimeMurkholm = 0;
    uint32_t bestTimeHolidays = 0;
    uint32_t bestTimeRetro = 0;
    uint32_t bestTimeTrain = 0;
    BuildingStats::Lookup ghostsFoundLookup;

    GW_RECORD(OruGameSave, museum, hospital, theatre, ship, clock, store, mansion, train, ghostsFound,
              currentGhost, ghostUsage, hauntableUsage, hauntableUsageHolidays, hauntableUsageRetro,
              hauntableUsageTrain, hasStarted, hasStartedHolidays, hasStartedRetro, hasStartedTrain,
              musicVolume, sfxVolume, speechVolume, uiScale, fullscreen, bestRankMurkholm, bestRankHolidays,
              bestRankRetro, bestRankTrain, bestTimeMurkholm, bestTimeHolidays, bestTimeRetro, bestTimeTrain,
              ghostsFoundLookup)
};
