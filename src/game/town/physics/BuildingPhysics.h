#pragma once

#include "game/town/buildings/BuildingPart.h"
#include "platform/geom/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Building;
class BuildingData;
class Hauntable;
class PhysicsGroup;
namespace gw {
class PhysicsBody;
class PhysicsWorld;
} // namespace gw

// The building's physics space: a body for every hauntable, a sensor body per room and one for the walls and
// floors, and a small sensor circle that follows the ghost in play. Each frame it finds the ghost's room,
// copies every body into its hauntable, pushes it by the hauntable's force, and steps once.
class BuildingPhysics : public BuildingPart {
public:
    // What each body stands for, for the space's sensor events.
    static constexpr int EVENT_HAUNTABLE = 1, EVENT_ROOM = 2, EVENT_WALL = 3, EVENT_GHOST = 4;
    static constexpr double GHOST_RADIUS = 30;
    static constexpr double DEFAULT_ROPE_LENGTH = 100;

    // Rope lengths of hanging kinds by hauntable id; set by the train screen and never cleared.
    static inline std::map<int, double> ropeLengths;

    // The ghost in play as the physics sees it: where it is, and the room it is told it is in.
    struct Ghost {
        std::function<gw::Point()> position;
        std::function<int()> roomID;
        std::function<void(int)> setRoomID;
    };
    static inline std::function<Ghost*()> currentGhost;

    BuildingPhysics(const std::shared_ptr<BuildingData>& data, Building& building);
    ~BuildingPhysics() override;
    // For `Building::makePhysics`.
    static std::unique_ptr<BuildingPart> make(const std::shared_ptr<BuildingData>& data, Building& building) {
        return std::make_unique<BuildingPhysics>(data, building);
    }

    void addHauntable(Hauntable& hauntable);
    void updateHauntablesAndGhost();
    void simulate();
    void update() override;
    std::vector<Hauntable*> getHauntablesInCircle(double x, double y, double r = GHOST_RADIUS) const;

    // The length of the step after `stepsBefore` steps: it grows from 5 ms to 25 ms over the first 68 steps.
    static double stepTime(int stepsBefore);

    // One slot per hauntable group of the data file, in file order.
    std::vector<gw::PhysicsBody*> hauntableBodies;
    std::vector<int> hauntableRooms;
    std::vector<int> hauntableIDs; // 0 once a hauntable took the slot
    std::vector<Hauntable*> hauntables;
    std::vector<gw::PhysicsBody*> roomBodies; // by room id
    gw::PhysicsBody* wallBody = nullptr;
    gw::PhysicsBody* ghostBody = nullptr;
    std::vector<Hauntable*> overHauntables;

    // None when the building had no data.
    gw::PhysicsWorld* space() const { return _space.get(); }

private:
    gw::PhysicsBody* bodyOf(const PhysicsGroup& group, int kind, int event, int slot);

    std::unique_ptr<gw::PhysicsWorld> _space;
    std::vector<gw::Point> _centres;
    std::vector<char> _sensed;
};
