#pragma once

#include "framework/maths/Vector2D.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Building;
class Ghost;

// The one roster of the ghosts of the mode being played: it makes them from the mode's table, knows which
// one the player steers, hands control to another, marks ghosts found, and loads, unloads and destroys them
// together.
class GhostManager {
public:
    // Every position of the table is scaled by this when its ghost is added.
    static constexpr double POSITION_SCALE = 107.0 / 75.0;

    static GhostManager& instance();
    GhostManager(const GhostManager&) = delete;
    GhostManager& operator=(const GhostManager&) = delete;
    ~GhostManager();

    Ghost* currentGhost = nullptr;
    // Set whenever the current ghost changes; the game screen clears it once per frame.
    bool isSwitchingGhost = false;
    std::vector<Ghost*> ghostList;
    std::array<Ghost*, 19> ghostIDLookup{};
    std::map<std::string, Ghost*, std::less<>> ghostNameLookup;

    void reset();
    void createGhosts();
    void destroyGhosts();
    // The given vectors are scaled in place and kept by the ghost.
    Ghost* addGhost(int type, Vector2D& clockPosition, Vector2D& leavePosition, Vector2D& humanPosition,
                    int hauntableTrigger, int hauntableFace, int moansNum);
    void findGhost(int id);
    void load();
    void unload();
    void setAtlasName(const std::string& name);
    void setGhost(int ghostID);
    // Every ghost still in the building leaves it (and the object it possesses there): the building is going,
    // and the ghosts outlive it.
    void dropBuilding(Building& building);

    // The ghost of a type in the roster, or none.
    Ghost* ghost(int id) const;
    bool ghostsCreated() const { return _ghostsCreated; }
    bool loaded() const { return _loaded; }

private:
    GhostManager();
    static inline bool _made = false;

    std::vector<std::unique_ptr<Ghost>> _ghosts;
    // The positions the ghosts keep by reference, three per ghost.
    std::vector<std::unique_ptr<Vector2D>> _positions;
    bool _ghostsCreated = false;
    bool _loaded = false;
};
