#pragma once

#include "game/data/BuildingStats.h"
#include "game/data/OruGameSave.h"

#include <set>
#include <string>
#include <vector>

// The range of every number in a loaded game record. A member outside its range, or one whose stored value
// its type could not hold (`unfit`, as the decode noted), takes its default instead: for a count, what the
// building holds as the record's other counts tell it. Each such member gives one log line naming it.
class OruSaveRanges {
public:
    using Lines = std::vector<std::string>;
    using Members = std::set<std::string>;

    // A building's counts in a new game, the bounds of its record.
    struct Holds {
        int people = 0, special = 0;
        // The train's record keeps its cars' atmospheres packed into one number, which the train screen
        // checks as it unpacks it.
        bool packedAtmosphere = false;
    };
    // Haunts a building can offer at most: each kind its three powers and a move.
    static constexpr int MAX_HAUNTS = BuildingStats::HAUNTABLE_IDS * 4;

    // `name` names the building in the lines ("museum").
    static void checkBuilding(BuildingStats& b, const std::string& name, const Holds& holds,
                              const Members& unfit, Lines& lines);
    // The game record's own members but its buildings and hauntable usage lists.
    static void checkRecord(OruGameSave& rec, const Members& unfit, Lines& lines);
    // Entries of a usage list whose id lies outside [firstID, lastID] or whose count is below 0 are dropped.
    static void checkUsage(OruGameSave::Usage& list, const char* member, int firstID, int lastID,
                           Lines& lines);
};
