/*
 * Repairs a decoded record in place, so the caller's object holds the corrected values afterwards.
 * Both checkBuilding and checkRecord work through a local Repairs object, which tests a member,
 * writes the replacement, adds the log line and remembers the name; its closing rest() then
 * reports the unfit members that no rule touched. Usage lists go through checkUsage, which drops
 * entries and writes one summary line.
 */
#include "game/data/OruSaveRanges.h"

#include "game/data/GameModes.h"
#include "game/data/OruGameStats.h"

#include <algorithm>
#include <cstdio>

namespace {
using Lines = OruSaveRanges::Lines;
using Members = OruSaveRanges::Members;

// Ten significant digits show any 32-bit count in full and keep values such as 0.01 short.
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Both ends count as inside. A NaN fails both comparisons and so is out of any range.
template <class V> bool within(V v, V least, V most) {
    return v >= least && v <= most;
}

// Entries that are empty or false add nothing.
int32_t marks(const BuildingStats::Lookup& lookup) {
    return static_cast<int32_t>(
        std::count_if(lookup.begin(), lookup.end(), [](const auto& e) { return e.value_or(false); }));
}

// The repairs of one record: each member put right once, with its line.
class Repairs {
public:
    Repairs(const std::string& owner, const Members& unfit, Lines& lines)
        : _owner(owner), _unfit(unfit), _lines(lines) {}

    bool fits(const char* member) const { return !_unfit.count(member); }
    // The member is sound when it fits its type and `inRange` holds for it.
    bool sound(const char* member, bool inRange) const { return fits(member) && inRange; }

    // The line is built before the field is assigned, because it quotes the old value. An unfit
    // member's old value is not quoted, since the decode never set it.
    template <class V> void take(const char* member, V& field, V value, const std::string& range) {
        const std::string path = _owner.empty() ? member : _owner + "." + member;
        _lines.push_back("[OruGameStats.load] " + path + " " +
                         (fits(member)
                              ? shown(static_cast<double>(field)) + " is out of its range (" + range + ")"
                              : std::string("holds no value of its type")) +
                         "; " + shown(static_cast<double>(value)) + " is taken");
        // Keeps rest() from reporting the same member a second time.
        _done.insert(member);
        field = value;
    }
    // A count that takes `fallback` when it is unsound.
    void count(const char* member, int32_t& field, int32_t least, int32_t most, int32_t fallback) {
        if (!sound(member, within(field, least, most)))
            take(member, field, fallback, shown(least) + " to " + shown(most));
    }
    // Members the decode could not set that no rule above put right: they keep their defaults.
    void rest() {
        // Must run after all other rules; an unfit member repaired later would get two lines.
        for (const std::string& member : _unfit) {
            if (_done.count(member)) continue;
            _lines.push_back("[OruGameStats.load] " + (_owner.empty() ? member : _owner + "." + member) +
                             " holds a value its type cannot take; the default stands in for it");
        }
    }

private:
    // References, so the name, the set and the lines must outlive this object; a temporary string
    // as owner would dangle.
    const std::string& _owner;
    const Members& _unfit;
    Lines& _lines;
    Members _done;
};

} // namespace

// The ids are compared as unsigned values, so firstID and lastID must not be negative.
void OruSaveRanges::checkUsage(OruGameSave::Usage& list, const char* member, int firstID, int lastID,
                               Lines& lines) {
    int dropped = 0;
    for (std::size_t id = 0; id < list.size(); ++id) {
        auto& e = list[id];
        if (!e || (within<std::size_t>(id, firstID, lastID) && *e >= 0)) continue;
        // The entry is emptied, not erased, since its index is its id and erasing would shift the
        // ids after it.
        e.reset();
        ++dropped;
    }
    // Everything past lastID is empty by now. With lastID 9 and twelve filled entries, ids 10 and
    // 11 are counted as dropped and the list shrinks to ten.
    if (list.size() > static_cast<std::size_t>(lastID) + 1) list.resize(static_cast<std::size_t>(lastID) + 1);
    if (dropped)
        lines.push_back("[OruGameStats.load] " + std::string(member) + " " + std::to_string(dropped) +
                        " entries are out of their range (ids " + std::to_string(firstID) + " to " +
                        std::to_string(lastID) + ", counts from 0); they are dropped");
}

void OruSaveRanges::checkBuilding(BuildingStats& b, const std::string& name, const Holds& holds,
                                  const Members& unfit, Lines& lines) {
    Repairs r(name, unfit, lines);
    const int32_t most = holds.people, mostSpecial = holds.special,
                  mostRegular = holds.people - holds.special;
    // Any unsigned time is in range, so only a failed decode resets it.
    if (!r.fits("time")) r.take("time", b.time, 0u, "any");

    // The three counts of people tell one another: the ones that are sound stand in for the one that is not.
    const bool people = r.sound("people", within(b.people, 0, most));
    // All three verdicts are taken before the first repair, so they describe the loaded values and
    // not replacements.
    const bool regular = r.sound("regular", within(b.regular, 0, mostRegular));
    const bool special = r.sound("special", within(b.special, 0, mostSpecial));
    const auto range = [](int32_t m) { return "0 to " + std::to_string(m); };
    // The order matters: regular may build on the repaired special, and people on both. With 20
    // people of whom 5 special, a record of people 12, regular 9, special -1 gets special 3. If
    // people is unsound too, special becomes 5 and people 14. If all three are, the new-game
    // counts 5, 15 and 20 return.
    if (!special)
        r.take("special", b.special,
               people && regular && within(b.people - b.regular, 0, mostSpecial) ? b.people - b.regular
                                                                                 : mostSpecial,
               range(mostSpecial));
    if (!regular)
        r.take("regular", b.regular,
               people && within(b.people - b.special, 0, mostRegular) ? b.people - b.special : mostRegular,
               range(mostRegular));
    // Cannot exceed its own bound, as special and regular are each within theirs by now and those
    // bounds add up to `most`.
    if (!people) r.take("people", b.people, b.regular + b.special, range(most));

    r.count("scared", b.scared, 0, most, 0);
    r.count("jumped", b.jumped, 0, most, 0);
    r.count("killed", b.killed, 0, mostSpecial, 0);
    // Recounts the haunts from the lookups as the fallback for hauntsUsed: two moves plus kinds
    // with three and one powers marked give 6. The lookups' lengths are not bounded here, hence
    // the cap below.
    int32_t used = marks(b.hauntsMovedLookup);
    for (const auto& powers : b.hauntsUsedLookup)
        if (powers) used += marks(*powers);
    r.count("hauntsUsed", b.hauntsUsed, 0, MAX_HAUNTS, std::min(used, MAX_HAUNTS));
    r.count("hauntablesPossessed", b.hauntablesPossessed, 0, BuildingStats::HAUNTABLE_IDS,
            std::min(marks(b.hauntablesPossessedLookup), BuildingStats::HAUNTABLE_IDS));
    // No lookup can tell the two totals, so they fall back to 0.
    r.count("hauntablesTotal", b.hauntablesTotal, 0, BuildingStats::HAUNTABLE_IDS, 0);
    r.count("hauntsTotal", b.hauntsTotal, 0, MAX_HAUNTS, 0);
    if (!r.sound("rank", b.rank == 0 || within(b.rank, 1, 5)))
        r.take("rank", b.rank, 0, "1 to 5, or 0 for none");

    // It starts at 0.01 and only rises, to 100; below 0.01 is harmless.
    double atmosphere = b.atmosphere();
    // A packed atmosphere is a number of up to twenty digits, far above 100, so only its type is
    // checked here.
    if (!r.sound("atmosphere", holds.packedAtmosphere || within(atmosphere, 0.0, 100.0))) {
        r.take("atmosphere", atmosphere, BuildingStats().atmosphere(), "0 to 100");
        // take() changed just the local copy; the record needs the setter.
        b.setAtmosphere(atmosphere);
    }
    r.rest();
}

void OruSaveRanges::checkRecord(OruGameSave& rec, const Members& unfit, Lines& lines) {
    // An empty owner makes the log lines name the bare member, "uiScale" where a building gives
    // "museum.rank".
    static const std::string owner;
    Repairs r(owner, unfit, lines);
    const OruGameSave defaults;

    // Recounts the found ghosts as the fallback for ghostsFound. Any mode's starting ghost is
    // skipped in the loop, so the town's is not counted twice: four marks, one of them a starting
    // ghost, give 1 + 3 = 4.
    int32_t found = 1; // the starting ghost of the town
    for (std::size_t id = 0; id < rec.ghostsFoundLookup.size(); ++id) {
        const auto modes = GameModes::all();
        const bool starting = std::any_of(modes.begin(), modes.end(), [id](const GameMode& m) {
            return m.startingGhost == static_cast<int>(id);
        });
        if (!starting && rec.ghostsFoundLookup[id].value_or(false)) ++found;
    }
    // 0 before the first town game.
    r.count("ghostsFound", rec.ghostsFound, 0, OruGameStats::GHOSTS_TO_FIND,
            std::min(found, OruGameStats::GHOSTS_TO_FIND));

    // The pointers let one rule serve all three volumes; an unsound one goes to full volume.
    for (auto [member, volume] :
         {std::pair{"musicVolume", &rec.musicVolume}, std::pair{"sfxVolume", &rec.sfxVolume},
          std::pair{"speechVolume", &rec.speechVolume}})
        if (!r.sound(member, within(*volume, 0.0, 1.0))) r.take(member, *volume, 1.0, "0 to 1");
    // The options step the scale from 0.9 to 1 on a grid of thousandths.
    if (!r.sound("uiScale", rec.uiScale == defaults.uiScale || within(rec.uiScale, 0.9 - 1e-9, 1 + 1e-9)))
        r.take("uiScale", rec.uiScale, defaults.uiScale, "0.9 to 1, or -1 for none");

    for (auto [member, rank] :
         {std::pair{"bestRankMurkholm", &rec.bestRankMurkholm},
          std::pair{"bestRankHolidays", &rec.bestRankHolidays},
          std::pair{"bestRankRetro", &rec.bestRankRetro}, std::pair{"bestRankTrain", &rec.bestRankTrain}}) {
        // Both forms of "no rank" are accepted and kept as they are; only an unsound rank is
        // rewritten, to 0.
        const bool none = *rank == 0 || *rank == OruGameStats::NO_RANK;
        if (!r.sound(member, none || within(*rank, 1, 5)))
            r.take(member, *rank, 0, "1 to 5, 0 or " + std::to_string(OruGameStats::NO_RANK) + " for none");
    }

    checkUsage(rec.ghostUsage, "ghostUsage", 0, BuildingStats::HAUNTABLE_IDS - 1, lines);
    r.rest();
}
