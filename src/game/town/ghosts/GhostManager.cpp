/*
 * Builds the ghosts of the mode that OruGameStats::gameType selects and moves play from one to
 * another. reset runs its stages in a fixed order: createGhosts fills the roster, setGhost needs
 * the id lookup, load walks the list, and the found flags need currentGhost. _ghosts and
 * _positions own the objects, while ghostList, the two lookups and currentGhost only point at
 * them, so destroyGhosts clears owners and pointers together. Two callbacks on Building reach the
 * roster through instance().
 */
#include "game/town/ghosts/GhostManager.h"

#include "game/data/GameModes.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostPuff.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

GhostManager& GhostManager::instance() {
    static GhostManager roster;
    return roster;
}

GhostManager::GhostManager() {
    // The callbacks below call instance() when they run. Invoking one inside this constructor
    // would re-enter the static's initialisation, so they are only stored here.
    if (_made) throw std::logic_error("One instance only!");
    _made = true;
    // The building's camera and sounds follow the ghost in play.
    Building::currentGhostPosition = []() -> std::optional<gw::Point> {
        Ghost* g = GhostManager::instance().currentGhost;
        if (!g) return std::nullopt;
        return g->position.toPoint();
    };
    // A level's buildings go before the roster's ghosts do.
    Building::onGone = [](Building& b) { GhostManager::instance().dropBuilding(b); };
}

GhostManager::~GhostManager() {
    // Cleared first, so that a building going after this point does not call into a roster being
    // destroyed.
    Building::onGone = nullptr;
    currentGhost = nullptr;
    ghostList.clear();
}

Ghost* GhostManager::ghost(int id) const {
    return id >= 0 && id < int(ghostIDLookup.size()) ? ghostIDLookup[id] : nullptr;
}

void GhostManager::reset() {
    createGhosts();
    if (const GameMode* mode = GameModes::of(OruGameStats::gameType)) setGhost(mode->startingGhost);
    load();
    const auto& lookup = OruGameStats::ghostsFoundLookup;
    for (Ghost* g : ghostList) {
        // A lookup too short for the id, or an entry without a value, counts as not found.
        bool saved = g->ghostID < int(lookup.size()) && lookup[g->ghostID].value_or(false);
        // The ghost the mode starts with is in play, so it counts as found whatever the record says.
        g->found = saved || g == currentGhost;
    }
}

void GhostManager::createGhosts() {
    if (_ghostsCreated) return;
    auto addRow = [this](const GhostRoster::Row& r) {
        // The ghosts keep references to these vectors. Each is its own heap object, so its address
        // holds when _positions reallocates.
        auto& home = *_positions.emplace_back(std::make_unique<Vector2D>(r.homeX, r.homeY));
        auto& leave = *_positions.emplace_back(std::make_unique<Vector2D>(r.leaveX, r.leaveY));
        auto& human = *_positions.emplace_back(std::make_unique<Vector2D>(r.humanX, r.humanY));
        addGhost(r.type, home, leave, human, r.hauntableTrigger, r.hauntableFace, r.moans);
    };
    if (const GameMode* mode = GameModes::of(OruGameStats::gameType)) {
        for (const GhostRoster::Row& r : mode->roster)
            addRow(r);
        // Runs after the rows because it finds the guests through the id lookup; a guest without a
        // row is skipped.
        for (const GhostRoster::Guest& guest : mode->guests)
            if (Ghost* g = ghost(guest.type)) {
                g->moanLength = guest.moanLength;
                g->isBonusGhost = true;
            }
    }
    _ghostsCreated = true;
}

void GhostManager::destroyGhosts() {
    if (!_ghostsCreated) return;
    // The ghosts are told to clean up while all pointers still hold; then the plain pointers go,
    // then the ghosts, and last the positions they refer to.
    for (auto& g : _ghosts)
        g->destroy();
    currentGhost = nullptr;
    ghostList.clear();
    ghostIDLookup.fill(nullptr);
    ghostNameLookup.clear();
    _ghosts.clear();
    _positions.clear();
    _ghostsCreated = false;
}

Ghost* GhostManager::addGhost(int type, Vector2D& clockPosition, Vector2D& leavePosition,
                              Vector2D& humanPosition, int hauntableTrigger, int hauntableFace,
                              int moansNum) {
    // Scales the caller's own vectors, so the three must be distinct objects and not scaled
    // before: a home x of 120 becomes 120 * 107 / 75 = 171.2.
    clockPosition.multiplyMod(POSITION_SCALE);
    leavePosition.multiplyMod(POSITION_SCALE);
    humanPosition.multiplyMod(POSITION_SCALE);
    // The train's steam-puff ghost leaves puffs instead of tails.
    std::unique_ptr<Ghost> g =
        type == GhostRoster::GHOST_PUFF
            ? std::make_unique<GhostPuff>(type, clockPosition, leavePosition, humanPosition, hauntableTrigger,
                                          hauntableFace, moansNum)
            : std::make_unique<Ghost>(type, clockPosition, leavePosition, humanPosition, hauntableTrigger,
                                      hauntableFace, moansNum);
    Ghost* raw = g.get();
    _ghosts.push_back(std::move(g));
    ghostList.push_back(raw);
    // A type outside 0 to 18 still joins the list and the name lookup, but ghost() cannot find it.
    // A repeated type replaces the earlier entry.
    if (type >= 0 && type < int(ghostIDLookup.size())) ghostIDLookup[type] = raw;
    ghostNameLookup[raw->ghostName] = raw;
    return raw;
}

void GhostManager::findGhost(int id) {
    Ghost* g = ghost(id);
    if (!g) {
        gw::logLine("[GhostManager.findGhost] no ghost " + std::to_string(id) + " in the roster");
        return;
    }
    // Keeps the report to the first find; a ghost already marked by reset or setGhost returns here
    // too.
    if (g->found) return;
    g->found = true;
    OruGameStats::reportGhostFound(id);
}

void GhostManager::load() {
    if (_loaded) return;
    for (Ghost* g : ghostList)
        g->load();
    _loaded = true;
}

void GhostManager::unload() {
    if (!_loaded) return;
    for (Ghost* g : ghostList)
        g->unload();
    _loaded = false;
}

void GhostManager::setAtlasName(const std::string& name) {
    for (Ghost* g : ghostList)
        g->setAtlasName(name);
}

void GhostManager::setGhost(int ghostID) {
    Ghost* next = ghost(ghostID);
    if (!next) {
        gw::logLine("[GhostManager.setGhost] no ghost " + std::to_string(ghostID) + " in the roster");
        return;
    }
    // The outgoing ghost gets its way out before currentGhost changes. An unknown id has returned
    // above, leaving the ghost in play untouched.
    if (Ghost* g = currentGhost) {
        g->humanControl = false;
        if (g->isBonusGhost) {
            // A guest drifts up and out of the building.
            g->leavePosition.setFromNumbers(g->position.x, -5000);
            g->homePosition.setFromNumbers(g->position.x, -5000);
        } else if (g->building && g->building->leftOfHome) {
            g->leavePosition.setFromNumbers(2000, -400);
        } else {
            // Also taken when the ghost has no building. These numbers are final, unlike the
            // table's, where a leave x of -2000 was scaled to about -2853 on adding.
            g->leavePosition.setFromNumbers(-2000, -400);
        }
    }
    currentGhost = next;
    next->humanControl = true;
    next->found = true;
    isSwitchingGhost = true;
}

void GhostManager::dropBuilding(Building& building) {
    for (Ghost* g : ghostList)
        if (g->building == &building) g->setBuilding(nullptr);
}
