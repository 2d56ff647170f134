#pragma once

#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// The counters of one building: people left and driven out, haunts used, hauntables possessed, atmosphere,
// time and rank. The live game updates it in place; it also travels inside the save record.
class BuildingStats {
public:
    static constexpr const char* ALIAS = "com.wrenfold.oru.town.buildings.BuildingStats";
    // Hauntable ids of every mode fall below this; the per-kind lookups are indexed by them.
    static constexpr int HAUNTABLE_IDS = 500;

    // Hauntable id (or power id) → true once set; an index never set has no value.
    using Lookup = std::vector<std::optional<bool>>;

    explicit BuildingStats(int people = 0, int special = 0);

    uint32_t time = 0; // milliseconds of play here; wraps at 32 bits
    int32_t people = 0;
    int32_t regular = 0;
    int32_t special = 0;
    int32_t scared = 0;
    int32_t jumped = 0;
    int32_t killed = 0;
    int32_t hauntsUsed = 0;
    int32_t hauntablesPossessed = 0;
    int32_t hauntablesTotal = 0;
    int32_t hauntsTotal = 0;
    int32_t rank = 0;
    Lookup hauntsMovedLookup;
    std::vector<std::optional<Lookup>> hauntsUsedLookup; // hauntable id → (power id → true once used)
    Lookup hauntablesPossessedLookup;
    // The train's four cars, from the engine to the last, as the record keeps them exactly beside the packed
    // form in `atmosphere` (which cannot hold the last car); none in the other buildings and in older
    // records.
    std::optional<double> atmosphereEngine, atmosphereHaunted, atmosphereCarousel, atmosphereCarnival;

    double atmosphere() const { return _atmosphere; }
    void setAtmosphere(double value) { _atmosphere = value; }

    bool isHauntablePossessed(int hauntableID) const;
    bool isHauntMoved(int hauntableID) const;
    bool isHauntUsed(int hauntableID, int powerID) const;
    // The first possession of a kind, its first move and the first use of each of its powers count once
    // each; these mark the lookup and return true when it was the first time.
    bool markHauntablePossessed(int hauntableID);
    bool markHauntMoved(int hauntableID);
    bool markHauntUsed(int hauntableID, int powerID);

    // Gives every hauntable id its power lookup again where a stored record lacks one.
    void repairLookups();

    static void amfMembers(gw::AmfMembers<BuildingStats>& m);
    // What making one allocates, which a decode pays for each record it makes: the power lookups.
    static std::size_t amfMadeBytes() {
        return HAUNTABLE_IDS * sizeof(std::optional<Lookup>) + gw::AmfReadContext::ALLOCATION;
    }

    bool operator==(const BuildingStats&) const = default;

private:
    double _atmosphere = 0.01;
};
