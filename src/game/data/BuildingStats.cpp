/*
 * Keeps the counters of a building and the lookups that make each first event count once. A mark
 * method sets its lookup entry and raises the matching counter only if the entry was new, so
 * counters and lookups stay in step as long as changes go through these methods.
 */
#include "game/data/BuildingStats.h"

namespace {
// Power ids are 1 to 3; a little room above them, but never a size taken from a caller's mistake.
constexpr int MAX_POWER_ID = 16;

// A negative index, one past the end and an entry without a value all read as not set.
bool isSet(const BuildingStats::Lookup& lookup, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < lookup.size() && lookup[index].value_or(false);
}

// Returns false both for an index outside 0 to size - 1 and for one already set, so callers cannot
// tell the two apart.
bool mark(BuildingStats::Lookup& lookup, int index, int size) {
    if (index < 0 || index >= size || isSet(lookup, index)) return false;
    // Grows only as far as needed: marking 7 in an empty lookup makes 8 entries, of which 0 to 6
    // have no value.
    if (lookup.size() <= static_cast<std::size_t>(index)) lookup.resize(index + 1);
    lookup[index] = true;
    return true;
}
} // namespace

// Regular people are the rest, so 20 with 2 special gives 18. Every hauntable id starts with an
// empty power lookup.
BuildingStats::BuildingStats(int people, int special)
    : people(people), regular(people - special), special(special), hauntsUsedLookup(HAUNTABLE_IDS, Lookup{}) {
}

bool BuildingStats::isHauntablePossessed(int hauntableID) const {
    return isSet(hauntablesPossessedLookup, hauntableID);
}

bool BuildingStats::isHauntMoved(int hauntableID) const {
    return isSet(hauntsMovedLookup, hauntableID);
}

bool BuildingStats::isHauntUsed(int hauntableID, int powerID) const {
    if (hauntableID < 0 || static_cast<std::size_t>(hauntableID) >= hauntsUsedLookup.size()) return false;
    const auto& powers = hauntsUsedLookup[hauntableID];
    return powers && isSet(*powers, powerID);
}

bool BuildingStats::markHauntablePossessed(int hauntableID) {
    if (!mark(hauntablesPossessedLookup, hauntableID, HAUNTABLE_IDS)) return false;
    ++hauntablesPossessed;
    return true;
}

bool BuildingStats::markHauntMoved(int hauntableID) {
    if (!mark(hauntsMovedLookup, hauntableID, HAUNTABLE_IDS)) return false;
    // A first move counts as a haunt too, in the same counter as the first use of a power.
    ++hauntsUsed;
    return true;
}

bool BuildingStats::markHauntUsed(int hauntableID, int powerID) {
    if (hauntableID < 0 || hauntableID >= HAUNTABLE_IDS) return false;
    // Must come before the dereference below: a decoded record may have a short list or entries
    // without a lookup.
    repairLookups();
    if (!mark(*hauntsUsedLookup[hauntableID], powerID, MAX_POWER_ID)) return false;
    ++hauntsUsed;
    return true;
}

void BuildingStats::repairLookups() {
    // Only grows the list, so stored entries keep their marks.
    if (hauntsUsedLookup.size() < static_cast<std::size_t>(HAUNTABLE_IDS))
        hauntsUsedLookup.resize(HAUNTABLE_IDS);
    for (auto& powers : hauntsUsedLookup)
        if (!powers) powers.emplace();
}

void BuildingStats::amfMembers(gw::AmfMembers<BuildingStats>& m) {
    m.field("time", &BuildingStats::time);
    m.field("people", &BuildingStats::people);
    m.field("regular", &BuildingStats::regular);
    m.field("special", &BuildingStats::special);
    m.field("scared", &BuildingStats::scared);
    m.field("jumped", &BuildingStats::jumped);
    m.field("killed", &BuildingStats::killed);
    m.field("hauntsUsed", &BuildingStats::hauntsUsed);
    m.field("hauntablesPossessed", &BuildingStats::hauntablesPossessed);
    m.field("hauntablesTotal", &BuildingStats::hauntablesTotal);
    // Goes through the accessors because the value sits in a private member; the other entries
    // bind public members directly.
    m.property("atmosphere", &BuildingStats::atmosphere, &BuildingStats::setAtmosphere);
    m.field("hauntsTotal", &BuildingStats::hauntsTotal);
    m.field("rank", &BuildingStats::rank);
    m.field("hauntsMovedLookup", &BuildingStats::hauntsMovedLookup);
    m.field("hauntsUsedLookup", &BuildingStats::hauntsUsedLookup);
    m.field("hauntablesPossessedLookup", &BuildingStats::hauntablesPossessedLookup);
    m.field("atmosphereEngine", &BuildingStats::atmosphereEngine);
    m.field("atmosphereHaunted", &BuildingStats::atmosphereHaunted);
    m.field("atmosphereCarousel", &BuildingStats::atmosphereCarousel);
    m.field("atmosphereCarnival", &BuildingStats::atmosphereCarnival);
}
