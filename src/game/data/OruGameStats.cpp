/*
 * Carries the statistics between play, the final scores and the save slot. Reports from play count
 * into static fields picked by the current game type, so `gameType` must be set before a report,
 * `reset` or `calcScore` has any effect. `load` decodes the slot, has the record checked and
 * mended, then copies it into the statics; `save` builds a new record from them, encodes it and
 * writes it. Both share the `Kept` state, through which a damaged record that could not be set
 * aside blocks later writes. The loops run over the mode table, so modes and buildings are not
 * named here.
 */
#include "game/data/OruGameStats.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/ControlManager.h"
#include "framework/resize/ResizableStage.h"
#include "framework/save/SaveManager.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruSaveRanges.h"
#include "game/data/TrainCars.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {
using Usage = OruGameStats::Usage;
using Record = std::shared_ptr<BuildingStats>;

// Ghost and hauntable ids of every mode fall below this; a report past it is a caller's mistake, not a
// reason to grow a table.
constexpr int USAGE_IDS = BuildingStats::HAUNTABLE_IDS;
constexpr int SHORT_GAME_PEOPLE = 6;
constexpr double SHORT_GAME_ATMOSPHERE = 99;
// Every fourth call of `updateAchievements` checks the conditions. The pause below is counted in
// checks of one achievement, not in calls: unless checks are forced, 300 of them span 300 × 4 =
// 1200 calls.
constexpr int ACHIEV_CADENCE = 4;
constexpr int ACHIEV_PAUSE = 300;
constexpr double BUILDING_RANK_FACTOR = 4.49;
constexpr double GAME_RANK_FACTOR = 4;
constexpr int32_t BEST_RANK = 1, WORST_RANK = 5;

// What a save writes back that lives outside these statics, kept for when the run has no mixer or stage.
struct Kept {
    double musicVolume = 1, sfxVolume = 1, speechVolume = 1;
    bool fullscreen = false;
    // The stored record, unreadable or damaged, could not be kept aside: it is never written over this run.
    bool saveBlocked = false;
    // A blocked stretch says so once.
    bool notSavedLogged = false;
    // Achievement names already logged as unknown, so that repeated checks log each name once.
    std::set<std::string> unknownNames;
};
// Built on first use; `resetRun` overwrites its contents, so the reference stays valid across
// runs.
Kept& kept() {
    static Kept k;
    return k;
}

// A change of state re-arms the "not saved" message, so a later blocked stretch is logged again;
// setting the same state twice does not.
void setSaveBlocked(bool blocked) {
    if (blocked != kept().saveBlocked) kept().notSavedLogged = false;
    kept().saveBlocked = blocked;
}

// Keeps the stored record as it was where the next save cannot reach it; when it cannot be kept, saving stops
// for the run so that nothing overwrites it.
void keepRecordAside(int slotID, const std::string& what, const std::string& goesOn) {
    // The result decides both the block and the wording. Success also lifts a block left by an
    // earlier load.
    const bool keptAside = SaveManager::setAsideSlot(slotID);
    setSaveBlocked(!keptAside);
    gw::logLine("[OruGameStats.load] the game record " + what + "; " +
                (keptAside ? "it is kept aside and " + goesOn
                           : std::string("it cannot be kept aside, so it is not written over in this run")));
}

bool inRange(int id) {
    return id >= 0 && id < USAGE_IDS;
}

// Grows the table just far enough: id 5 on an empty lookup makes it 6 long. An id out of range
// changes nothing.
void markFound(BuildingStats::Lookup& lookup, int id) {
    if (!inRange(id)) return;
    if (lookup.size() <= static_cast<std::size_t>(id)) lookup.resize(id + 1);
    lookup[id] = true;
}

// Has to run after the lookup is cleared or replaced, as `reset` and `load` do, or the ghosts the
// modes start with would count as not found.
void markStartingGhosts() {
    for (const GameMode& m : GameModes::all())
        markFound(OruGameStats::ghostsFoundLookup, m.startingGhost);
}

// The entry rises by 1, from 0 when it had no value; true when it had none.
bool countUsage(Usage& list, int id) {
    // A rejected id answers false, so it is not taken for a first use.
    if (!inRange(id)) return false;
    if (list.size() <= static_cast<std::size_t>(id)) list.resize(id + 1);
    // Read before the count goes in. An entry without a value becomes 1 and answers true; an entry
    // of 0, as `zeroUsage` leaves it, becomes 1 and answers false.
    bool first = !list[id];
    list[id] = list[id].value_or(0) + 1;
    return first;
}

// `last` is included, and entries outside the range keep their values. For 10 to 12 the table
// becomes at least 13 long and entries 10, 11 and 12 turn 0.
void zeroUsage(Usage& list, int first, int last) {
    if (list.size() <= static_cast<std::size_t>(last)) list.resize(last + 1);
    for (int i = first; i <= last; ++i)
        list[i] = 0;
}

// A stored volume outside 0 to 1 (or not a number) would reach the mixer as it is.
double volumeFrom(double stored) {
    // The finite test comes first because clamping leaves a NaN as it is. 1.7 becomes 1 and -0.2
    // becomes 0, while either infinity becomes 1.
    return std::isfinite(stored) ? std::clamp(stored, 0.0, 1.0) : 1.0;
}

// The kept value is set even without a track, so that a later save without a mixer writes the
// loaded volume back and not the default.
void setVolume(AudioTrack* track, double& keep, double stored) {
    keep = volumeFrom(stored);
    if (track) track->setVolume(keep);
}

// A live track wins over the kept value, so a volume changed since the load is the one saved.
double volumeOf(const AudioTrack* track, double kept) {
    return track ? track->volume() : kept;
}

// A copy owned here, with its lookups whole whatever the stored record lacked.
Record taken(const BuildingStats* stored) {
    // A missing record stays null; `hasRecords` and the refill in `load` depend on that.
    if (!stored) return nullptr;
    auto s = std::make_shared<BuildingStats>(*stored);
    s->repairLookups();
    return s;
}

// The record a new game makes for the building.
Record fresh(const GameMode& mode, const GameMode::Building& b) {
    // All three conditions must hold: a building that is not haunted keeps its normal number of
    // people even in a short game.
    const bool shortGame = OruConfig::SHORT_GAME && mode.shortGame && b.haunted;
    auto s = std::make_shared<BuildingStats>(shortGame ? SHORT_GAME_PEOPLE : b.people, b.special);
    if (shortGame && b.packedAtmosphere)
        TrainCars::store(
            *s, {SHORT_GAME_ATMOSPHERE, SHORT_GAME_ATMOSPHERE, SHORT_GAME_ATMOSPHERE, SHORT_GAME_ATMOSPHERE});
    else if (shortGame)
        s->setAtmosphere(SHORT_GAME_ATMOSPHERE);
    return s;
}

// Looks at all the mode's buildings, haunted or not, so one null record is enough to stop
// `calcScore` and `checkComplete`.
bool hasRecords(const GameMode& mode) {
    return std::all_of(mode.buildings.begin(), mode.buildings.end(),
                       [](const GameMode::Building& b) { return *b.stats; });
}

// Skips null records, which lets `updateFigures` run without asking `hasRecords` first.
template <class F> void eachHaunted(const GameMode& mode, F f) {
    for (const GameMode::Building& b : mode.buildings)
        if (b.haunted && *b.stats) f(**b.stats);
}
} // namespace

// The value is stored before the signal goes out, so a listener that reads it back gets the new
// scale.
void OruGameStats::setUIScale(double value) {
    _uiScale = value;
    onUIScale.dispatch();
}

void OruGameStats::registerClasses() {
    gw::ClassAliases::registerRecord<OruGameSave>(OruGameSave::ALIAS);
    gw::ClassAliases::registerRecord<BuildingStats>(BuildingStats::ALIAS);
}

// The counter rises with each call, whether or not the id was already marked, so a ghost must be
// reported once. The find is saved at once.
void OruGameStats::reportGhostFound(int ghostID) {
    const GameMode* m = GameModes::of(gameType);
    if (!m || !m->ghostHunt) return;
    ++ghostsFound;
    markFound(ghostsFoundLookup, ghostID);
    save();
}

// `_ghostsUsed` counts different ghosts, not uses: reports of 3, 3 and 5 after a reset add 2.
// Nothing is saved here.
void OruGameStats::reportGhostUsage(int ghostID) {
    const GameMode* m = GameModes::of(gameType);
    if (!m || !m->ghostHunt) return;
    if (countUsage(_ghostUsage, ghostID)) ++_ghostsUsed;
}

void OruGameStats::reportHauntableUsage(int hauntableID) {
    if (GameModes::of(gameType)) countUsage(statsOf(gameType).hauntableUsage, hauntableID);
}

// Starts the current mode afresh and leaves the other modes' buildings and usage alone. Best rank
// and best time survive. The buildings get new objects, so whoever still holds an old shared
// pointer keeps the old record.
void OruGameStats::reset() {
    const GameMode* m = GameModes::of(gameType);
    if (!m) return;
    for (const GameMode::Building& b : m->buildings)
        *b.stats = fresh(*m, b);
    ModeStats& stats = statsOf(gameType);
    zeroUsage(stats.hauntableUsage, m->firstHauntableID, m->lastHauntableID);
    if (m->ghostHunt) {
        // Cleared and not zeroed: with no values left, each ghost's next use counts as its first
        // again, in step with `_ghostsUsed` going back to 0.
        _ghostUsage.clear();
        _ghostsUsed = 0;
        ghostsFound = 1;
        ghostsFoundLookup.clear();
        stats.started = false;
    }
    markStartingGhosts();
    currentFreaked = 0;
}

int32_t OruGameStats::rankOf(int32_t total, int32_t used, double factor) {
    // No haunts at all is not a rank worse than any other.
    if (total == 0) return BEST_RANK;
    // Works in doubles, so the division keeps its fraction. For 20 haunts with 5 used and factor
    // 4.49 this is 4.49 × 15 / 20 = 3.3675, cut to 3, so rank 4. With 12 used of 10 and factor 4
    // it is -0.8, cut to 0, so rank 1.
    double unused = factor * (static_cast<double>(total) - used) / total;
    // More used than there are (a total counted again after a continue) must not rank above the best.
    return std::clamp(BEST_RANK + static_cast<int32_t>(std::trunc(std::clamp(unused, -1.0, factor))),
                      BEST_RANK, WORST_RANK);
}

int32_t OruGameStats::buildingRank(int32_t hauntsTotal, int32_t hauntsUsed) {
    return rankOf(hauntsTotal, hauntsUsed, BUILDING_RANK_FACTOR);
}

void OruGameStats::calcScore() {
    const GameMode* m = GameModes::of(gameType);
    if (!m || !hasRecords(*m)) return;
    uint32_t time = 0;
    eachHaunted(*m, [&](BuildingStats& b) {
        b.rank = buildingRank(b.hauntsTotal, b.hauntsUsed);
        time += b.time; // wraps, as the building's own clock does
    });
    gameTime = time;
    ModeStats& stats = statsOf(gameType);
    // A side mode has only its own ghost, whom its final screen shows.
    topGhost = m->ghostHunt ? getBest(_ghostUsage) : m->startingGhost;
    topHaunt = getBest(stats.hauntableUsage);
    // Must come before the game's rank, which is worked out from the totals it sums.
    updateFigures();
    gameRank = rankOf(totalHaunts, totalHauntsUsed, GAME_RANK_FACTOR);
    // Lower is better for both. NO_RANK and NO_TIME are the largest values of their types, so a
    // first finished game replaces them.
    if (gameRank < stats.bestRank) stats.bestRank = gameRank;
    if (gameTime < stats.bestTime) stats.bestTime = gameTime;
}

// Returns the id with the highest count, not the count. On a tie the lowest id wins, since only a
// greater count replaces the best: counts none, 3, 5, 5 give id 2. With nothing used the answer is
// 0, the same as when id 0 is best.
int OruGameStats::getBest(const Usage& list) {
    int best = 0;
    std::optional<int32_t> bestValue;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || *list[i] == 0) continue;
        if (!bestValue || *list[i] > *bestValue) {
            best = static_cast<int>(i);
            bestValue = list[i];
        }
    }
    return best;
}

// Buildings in `leftOut` are matched by address, so it must hold pointers to the current records;
// a copy would not match.
bool OruGameStats::checkComplete(const std::vector<const BuildingStats*>& leftOut, int ghostsOutOfReach) {
    const GameMode* m = GameModes::of(gameType);
    if (!m || !hasRecords(*m)) return false;
    bool empty = true;
    eachHaunted(*m, [&](const BuildingStats& b) {
        empty = empty && (b.people == 0 || std::find(leftOut.begin(), leftOut.end(), &b) != leftOut.end());
    });
    // Ghosts that can no longer be reached count as if found, and a mode without a ghost hunt
    // needs empty buildings alone.
    return empty && (!m->ghostHunt || ghostsFound + ghostsOutOfReach >= GHOSTS_TO_FIND);
}

// Sums from zero each time, so repeated calls do not add up. Without a mode the earlier totals
// stay.
void OruGameStats::updateFigures() {
    const GameMode* m = GameModes::of(gameType);
    if (!m) return;
    totalScared = totalJumped = totalKilled = totalHauntablesPossessed = totalHauntables = totalHauntsUsed =
        totalHaunts = 0;
    totalAtmosphere = 0;
    eachHaunted(*m, [](const BuildingStats& b) {
        totalScared += b.scared;
        totalJumped += b.jumped;
        totalKilled += b.killed;
        totalHaunts += b.hauntsTotal;
        totalHauntsUsed += b.hauntsUsed;
        totalHauntablesPossessed += b.hauntablesPossessed;
        totalHauntables += b.hauntablesTotal;
        totalAtmosphere += b.atmosphere();
    });
}

// Mends the record in place, collecting one line for each finding, and returns true when there was
// none. `load` must call it before copying anything out, or unmended values would reach the game.
bool OruGameStats::checkLoaded(OruGameSave& rec, const std::vector<gw::AmfMemberNote>& notes) {
    // The records the game knows by name; what the decode could not set in them is put right with the rest.
    std::map<const void*, std::string> owners = {{&rec, ""}};
    auto unfit = [&notes](const void* record) {
        OruSaveRanges::Members members;
        for (const gw::AmfMemberNote& n : notes)
            if (n.record == record && !n.unknown) members.insert(n.member);
        return members;
    };
    OruSaveRanges::Lines lines;
    for (const GameMode& m : GameModes::all()) {
        for (const GameMode::Building& b : m.buildings) {
            BuildingStats* stored = rec.*b.saved;
            // A record that two members point to is checked once, under the first building's name.
            if (!stored || owners.count(stored)) continue;
            owners[stored] = b.name;
            OruSaveRanges::checkBuilding(*stored, b.name, {b.people, b.special, b.packedAtmosphere},
                                         unfit(stored), lines);
        }
        OruSaveRanges::checkUsage(rec.*m.saved.hauntableUsage, m.saved.hauntableUsageName, m.firstHauntableID,
                                  m.lastHauntableID, lines);
    }
    OruSaveRanges::checkRecord(rec, unfit(&rec), lines);
    for (const gw::AmfMemberNote& n : notes) {
        auto owner = owners.find(n.record);
        // Members of a known record with an unfit value were already handed to the checks above.
        // What remains are unknown members and records no building points to, which go by their
        // class name. Even one unknown member makes the whole record count as damaged.
        if (owner != owners.end() && !n.unknown) continue;
        const std::string of = owner != owners.end() ? owner->second : n.className;
        lines.push_back("[OruGameStats.load] " + (of.empty() ? n.member : of + "." + n.member) +
                        (n.unknown ? " is no member of its record; it is skipped"
                                   : " holds a value its type cannot take"));
    }
    for (const std::string& line : lines)
        gw::logLine(line);
    return lines.empty();
}

void OruGameStats::load() {
    // Set before the slot is read, so an empty slot also counts as loaded; the statistics then
    // stay as they were.
    _loaded = true;
    auto bytes = SaveManager::loadFromSlot(saveSlotID);
    if (!bytes) return;
    std::string error;
    std::vector<gw::AmfMemberNote> notes;
    auto rec = gw::amfDecodeRecord<OruGameSave>(bytes->data(), &error, notes);
    // The title saves right after it loads: a record it cannot read, or could read only in part, must not be
    // replaced unseen.
    if (!rec) {
        keepRecordAside(saveSlotID, "cannot be read (" + error + ")", "a new record starts");
        return;
    }
    if (checkLoaded(*rec, notes))
        setSaveBlocked(false);
    else
        keepRecordAside(saveSlotID, "was damaged", "what could be read of it goes on");

    for (const GameMode& m : GameModes::all())
        for (const GameMode::Building& b : m.buildings)
            *b.stats = taken(rec.get()->*b.saved);

    ghostsFound = rec->ghostsFound;
    ghostsFoundLookup = rec->ghostsFoundLookup;
    markStartingGhosts();

    // The ghost types steered so far in this run stay as they are: the ones of the stored table are not new.
    _ghostUsage = rec->ghostUsage;
    for (const GameMode& m : GameModes::all())
        statsOf(m.type).hauntableUsage = rec.get()->*m.saved.hauntableUsage;

    for (const GameMode& m : GameModes::all()) {
        ModeStats& stats = statsOf(m.type);
        // A mode completed in this run stays closed even if the stored record still says it can be
        // continued. The refill below must follow the copying of the buildings, which would put
        // null back over the new records.
        stats.started = rec.get()->*m.saved.started && !stats.completed;
        if (!stats.started) continue;
        // A record of an older writer, from before some of the mode's buildings: those start as in a new
        // game.
        for (const GameMode::Building& b : m.buildings) {
            if (*b.stats) continue;
            *b.stats = fresh(m, b);
            gw::logLine("[OruGameStats.load] the record holds no " + std::string(b.name) +
                        "; it starts as in a new game");
        }
    }

    setVolume(Audio::music.get(), kept().musicVolume, rec->musicVolume);
    setVolume(Audio::sfx.get(), kept().sfxVolume, rec->sfxVolume);
    setVolume(Audio::speech.get(), kept().speechVolume, rec->speechVolume);

    // -1 is the record's "none".
    setUIScale(rec->uiScale == -1 ? (ControlManager::isSimpleControls ? 0.94 : 1) : rec->uiScale);

    kept().fullscreen = rec->fullscreen;
    if (ResizableStage::resizableStage) ResizableStage::resizableStage->setFullscreen(rec->fullscreen);

    // The record's 0 and anything else outside 1 to 5 become NO_RANK: 3 stays 3, 7 does not. For
    // times only 0 is replaced, and a stored NO_TIME passes through unchanged.
    auto rank = [](int32_t stored) { return stored >= BEST_RANK && stored <= WORST_RANK ? stored : NO_RANK; };
    auto time = [](uint32_t stored) { return stored == 0 ? NO_TIME : stored; };
    for (const GameMode& m : GameModes::all()) {
        ModeStats& stats = statsOf(m.type);
        stats.bestRank = rank(rec.get()->*m.saved.bestRank);
        stats.bestTime = time(rec.get()->*m.saved.bestTime);
    }
}

// False means nothing was stored: saving is blocked, the encoding failed or the slot refused the
// write. `onPostSave` follows `onPreSave` in the blocked and failed cases too, so listeners can
// undo there what they prepared.
bool OruGameStats::save() {
    onPreSave.dispatch();

    OruGameSave rec;
    rec.ghostsFound = ghostsFound;
    rec.ghostsFoundLookup = ghostsFoundLookup;
    rec.currentGhost = 0;
    rec.ghostUsage = _ghostUsage;
    for (const GameMode& m : GameModes::all()) {
        ModeStats& stats = statsOf(m.type);
        // Borrows the building records as raw pointers, so the shared pointers must stay in place
        // until the encoding is done.
        for (const GameMode::Building& b : m.buildings)
            rec.*b.saved = b.stats->get();
        rec.*m.saved.hauntableUsage = stats.hauntableUsage;
        // A completed game cannot be continued.
        if (stats.completed) stats.started = stats.completed = false;
        rec.*m.saved.started = stats.started;
        rec.*m.saved.bestRank = stats.bestRank;
        rec.*m.saved.bestTime = stats.bestTime;
    }

    rec.musicVolume = volumeOf(Audio::music.get(), kept().musicVolume);
    rec.sfxVolume = volumeOf(Audio::sfx.get(), kept().sfxVolume);
    rec.speechVolume = volumeOf(Audio::speech.get(), kept().speechVolume);
    rec.uiScale = _uiScale;
    rec.fullscreen =
        ResizableStage::resizableStage ? ResizableStage::resizableStage->fullscreen() : kept().fullscreen;

    bool stored = false;
    std::string error;
    const bool blocked = kept().saveBlocked;
    // A blocked save skips the encoding but has already cleared the completed flags above.
    auto bytes = blocked ? std::nullopt : gw::amfEncodeRecord(rec, &error);
    // Once the record is encoded the statistics are the game's again, before the file is written.
    onPostSave.dispatch();
    if (blocked) {
        if (!kept().notSavedLogged)
            gw::logLine(
                "[OruGameStats.save] not saved: the damaged game record is kept as it was; no save is "
                "written in this run");
        kept().notSavedLogged = true;
    } else if (bytes) {
        stored = SaveManager::saveToSlot(std::make_shared<gw::ByteArray>(std::move(*bytes)), saveSlotID);
    } else {
        gw::logLine("[OruGameStats.save] the game record cannot be encoded (" + error + ")");
    }
    return stored;
}

// Saves without losing the completed flags, which `save` clears. The stored record says the mode
// cannot be continued, while the running game still sees it as completed; the next plain `save`
// clears the flag for good.
bool OruGameStats::saveCompleted() {
    std::array<bool, GAME_TYPES> completed{};
    for (std::size_t i = 0; i < modeStats.size(); ++i)
        completed[i] = modeStats[i].completed;
    const bool stored = save();
    for (std::size_t i = 0; i < modeStats.size(); ++i)
        modeStats[i].completed = completed[i];
    return stored;
}

void OruGameStats::updateAchievements(bool force) {
    // Counts even when the mode's achievements are off, so the first call after they come on may
    // check at once.
    ++_achievementsTick;
    const GameMode* m = GameModes::of(gameType);
    if (!m || !m->achievementsOn()) return;
    if (_achievementsTick < ACHIEV_CADENCE && !force) return;
    updateFigures();
    _achievementsTick = 0;
    for (const GameMode::Condition& c : m->conditions)
        unlockAchiev(c.name, c.holds());
}

// Each check during the pause uses up one step and does nothing else, even if the condition holds.
// The pause starts after a submission, so a service slow to show the new progress is not sent the
// same unlock at every check.
void OruGameStats::unlockAchiev(const std::string& achiev, bool completed) {
    int& pause = _achievTimeout[achiev];
    if (pause > 0) {
        --pause;
        return;
    }
    if (!completed || !API::achievements) return;
    AchievementData* record = API::achievements->getByName(achiev);
    if (!record) {
        if (kept().unknownNames.insert(achiev).second)
            gw::logLine("[OruGameStats.unlockAchiev] the achievements service does not know \"" + achiev +
                        "\"; skipped");
        return;
    }
    if (record->progress >= 1) return;
    API::achievements->submitAchievement(achiev, 1);
    pause = ACHIEV_PAUSE;
}

// Returns the statics to a state before any load and drops all listeners, which must be added
// again. `ghostsFound` goes to 0 here, whereas `reset` sets 1 for a new ghost hunt.
void OruGameStats::resetRun() {
    gameType = TYPE_NONE;
    for (const GameMode& m : GameModes::all())
        for (const GameMode::Building& b : m.buildings)
            *b.stats = nullptr;
    ghostsFound = 0;
    ghostsFoundLookup.clear();
    modeStats.fill(ModeStats{});
    gameTime = 0;
    gameRank = topGhost = topHaunt = 0;
    totalScared = totalJumped = totalKilled = totalHauntablesPossessed = totalHauntables = totalHauntsUsed =
        totalHaunts = 0;
    totalAtmosphere = 0;
    currentFreaked = 0;
    saveSlotID = 1;
    onUIScale.removeAll();
    onPreSave.removeAll();
    onPostSave.removeAll();
    _achievementsTick = 0;
    _ghostsUsed = 0;
    _ghostUsage.clear();
    // Assigned directly and not through `setUIScale`, as no listener is left to hear of it.
    _uiScale = 0.9;
    _loaded = false;
    _achievTimeout.clear();
    // Lifts a save block and forgets the logged names as well.
    kept() = Kept{};
}
