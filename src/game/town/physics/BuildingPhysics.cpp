/*
 * Runs the building's physics world: hauntable bodies, rooms, walls and the ghost. The constructor
 * builds a body for each group in the data, and addHauntable() later ties a Hauntable to the body
 * with its id. Vectors such as hauntableBodies, hauntables, _centres and _sensed share one slot
 * index, which is also the body's tag. Each update() moves the ghost, copies body state to the
 * hauntables and applies their forces, then steps the world. Without building data there is no
 * world, and the public calls do nothing.
 */
#include "game/town/physics/BuildingPhysics.h"

#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using gw::BodyKind;
using gw::PhysicsBody;
using gw::PhysicsFilter;
using gw::PhysicsMaterial;

namespace {

constexpr uint32_t ALL = PhysicsFilter::ALL, NONE = PhysicsFilter::NONE;
const PhysicsFilter SOLID{1, ALL, 1, ALL};
// Differs from SOLID only in the second field; addHauntable() swaps it in for objects whose data
// is not isSolid.
const PhysicsFilter NOT_SOLID{1, NONE, 1, ALL};
const PhysicsFilter ROOM{1, NONE, 2, ALL};
const PhysicsFilter WALL{1, ALL, 1, ALL};
const PhysicsFilter GHOST{1, NONE, 4, ALL};
const PhysicsFilter ROPE{0, NONE, 0, NONE};
constexpr double ROPE_DENSITY = 0.01;

} // namespace

BuildingPhysics::BuildingPhysics(const std::shared_ptr<BuildingData>& data, Building&) {
    if (!data) return;
    _space = std::make_unique<gw::PhysicsWorld>(gw::Point{0, 500});
    _space->setDrag(0.7, 0.3);
    // Only marks the slot; the next updateHauntablesAndGhost() turns the mark into an
    // overHauntables entry and clears it.
    _space->onSensing(EVENT_HAUNTABLE, EVENT_GHOST, [this](PhysicsBody& hauntable, PhysicsBody&) {
        if (hauntable.tag() >= 0 && hauntable.tag() < static_cast<int>(_sensed.size()))
            _sensed[hauntable.tag()] = 1;
    });
    for (PhysicsGroup* g : data->physicsHauntableList) {
        // A null group still takes a slot, with a null body and id 0, so the parallel vectors stay
        // in step.
        int slot = static_cast<int>(hauntableBodies.size());
        PhysicsBody* body = g ? bodyOf(*g, 0, EVENT_HAUNTABLE, slot) : nullptr;
        gw::Point c;
        if (body) {
            // Must be read before the origin is moved onto the centre of mass, because
            // addHauntable() needs this offset to find the group's original origin again.
            c = body->localCentreOfMass();
            body->alignOriginOnCentreOfMass();
        }
        hauntableBodies.push_back(body);
        hauntableRooms.push_back(g ? g->room : 0);
        hauntableIDs.push_back(g ? g->id : 0);
        hauntables.push_back(nullptr);
        _centres.push_back(c);
        _sensed.push_back(0);
    }
    for (PhysicsGroup* g : data->physicsRoomsList) {
        if (!g || g->id < 0) continue;
        PhysicsBody* body = bodyOf(*g, 1, EVENT_ROOM, -1);
        // Rooms are indexed by their id, so gaps hold null: if room 3 comes first, the vector
        // grows to four entries.
        if (roomBodies.size() <= static_cast<size_t>(g->id)) roomBodies.resize(g->id + 1, nullptr);
        roomBodies[g->id] = body;
    }
    if (data->physicsWalls) wallBody = bodyOf(*data->physicsWalls, 2, EVENT_WALL, -1);
    ghostBody = _space->createBody(BodyKind::Kinematic, {0, 0}, EVENT_GHOST);
    ghostBody->addCircle(0, 0, GHOST_RADIUS, PhysicsMaterial::standard(), GHOST, true);
}

BuildingPhysics::~BuildingPhysics() = default;

// kind: 0 hauntable, 1 room, 2 walls.
PhysicsBody* BuildingPhysics::bodyOf(const PhysicsGroup& g, int kind, int event, int slot) {
    // Only hauntables move under forces; rooms and walls are static.
    BodyKind bodyKind = kind == 0 ? BodyKind::Dynamic : BodyKind::Static;
    PhysicsMaterial material = kind == 0   ? PhysicsMaterial::wood()
                               : kind == 2 ? PhysicsMaterial::steel()
                                           : PhysicsMaterial::standard();
    const PhysicsFilter& filter = kind == 0 ? SOLID : kind == 1 ? ROOM : WALL;
    PhysicsBody* body = _space->createBody(bodyKind, {g.x, g.y}, event);
    // Rooms and walls carry -1, which the sensing callback and the circle query both reject.
    body->setTag(slot);
    for (size_t i = 0; i < g.boxes.size(); ++i) {
        const PhysicsBox* b = g.boxes[i];
        // A box the solver cannot hold is left out, not handed over.
        if (!b || !body->addBox(b->x, b->y, b->w, b->h, b->r, material, filter))
            gw::logLine("[BuildingPhysics] box " + std::to_string(i) + " of group " + std::to_string(g.id) +
                        " is degenerate and left out");
    }
    return body;
}

void BuildingPhysics::addHauntable(Hauntable& h) {
    if (!_space) return;
    // Setting the id to 0 marks a slot as taken, so a second object with the same id gets the next
    // matching group or none. This is why id 0 itself is refused.
    auto it = std::find(hauntableIDs.begin(), hauntableIDs.end(), h.hauntableID());
    if (it == hauntableIDs.end() || h.hauntableID() == 0) {
        gw::logLine("[BuildingPhysics.addHauntable] no free physics group for hauntable " +
                    std::to_string(h.hauntableID()) + "; it has no body");
        return;
    }
    int slot = static_cast<int>(it - hauntableIDs.begin());
    *it = 0;
    // A raw pointer that every update dereferences, so the object must live as long as this entry
    // is in use.
    hauntables[slot] = &h;
    PhysicsBody* body = hauntableBodies[slot];
    h.physicsID = slot;
    h.roomID = hauntableRooms[slot];
    h.center = _centres[slot];
    h.mass = body->mass();
    h.position = body->position();
    h.rotation = body->rotation();
    // The body's position is now its centre of mass; subtracting the offset gives back the group's
    // origin. A body at (130, 240) with centre (30, 40) has its origin at (100, 200).
    gw::Point origin{body->position().x - h.center.x, body->position().y - h.center.y};
    switch (h.data->moveType) {
    case HauntableData::MOVE_NONE:
        body->setKind(BodyKind::Static);
        break;
    case HauntableData::MOVE_SIDE:
        body->setFixedRotation(true);
        break;
    case HauntableData::MOVE_SWING:
        body->setFixedRotation(false);
        // Pinned to the world at the group's origin, so the object can only turn about that point.
        _space->pin(*body, body->worldToLocal(origin), origin);
        break;
    case HauntableData::MOVE_HANG: {
        body->setFixedRotation(false);
        auto found = ropeLengths.find(h.hauntableID());
        // A missing or zero length falls back to the default. A positive length puts the fixed
        // point above the object, a negative one below it: origin y 300 with L 100 gives 200, with
        // L -100 gives 400.
        double L = found != ropeLengths.end() && found->second != 0 ? found->second : DEFAULT_ROPE_LENGTH;
        double len = std::abs(L);
        // For mass 2 and length 100 the density is 2 / 20 * 1000 / 400 = 0.25, well over the 0.01
        // minimum.
        gw::Point fixed{origin.x, origin.y - L};
        // The solver holds a rope's joints only when the rope weighs at least a twentieth of its load.
        double density = std::max(ROPE_DENSITY, h.mass / 20 * 1000 / (4 * len));
        PhysicsBody* rope = _space->createBody(BodyKind::Dynamic, fixed);
        rope->addBox(-2, 0, 4, len, 0, {0, 0, 0, density, 0.0001}, ROPE);
        // A rope standing up from a fixed point below starts upright, its free end already at the object.
        if (L < 0) rope->setRotation(std::numbers::pi);
        _space->pin(*rope, {0, 0}, fixed);
        _space->join(*body, body->worldToLocal(origin), *rope, {0, len});
        h.addRope(origin.x, origin.y - (L - 15));
        break;
    }
    default:
        break;
    }
    if (!h.data->isSolid) body->setFilter(NOT_SOLID);
}

void BuildingPhysics::updateHauntablesAndGhost() {
    if (!_space) return;
    Ghost* ghost = currentGhost ? currentGhost() : nullptr;
    if (ghost && ghost->position) {
        ghostBody->setPosition(ghost->position());
        gw::Point at = ghostBody->position();
        int room = ghost->roomID ? ghost->roomID() : 0;
        PhysicsBody* current =
            room > 0 && room < static_cast<int>(roomBodies.size()) ? roomBodies[room] : nullptr;
        // The current room is tested first, so where rooms overlap the ghost stays in the one it
        // is in. Otherwise the lowest id containing it wins, and 0 means no room.
        if (!current || !current->contains(at)) {
            int found = 0;
            for (size_t i = 1; i < roomBodies.size(); ++i)
                if (roomBodies[i] && roomBodies[i] != current && roomBodies[i]->contains(at)) {
                    found = static_cast<int>(i);
                    break;
                }
            if (ghost->setRoomID) ghost->setRoomID(found);
        }
    }
    overHauntables.clear();
    for (size_t i = 0; i < hauntables.size(); ++i) {
        Hauntable* h = hauntables[i];
        PhysicsBody* body = hauntableBodies[i];
        if (!h || !body) continue;
        // Past 0.4 radians, about 23 degrees, to either side, the sideways force is dropped so it
        // cannot drive the swing further.
        if (h->data->moveType == HauntableData::MOVE_SWING && std::abs(body->rotation()) > 0.4)
            h->force.x = 0;
        h->position = body->position();
        h->rotation = body->rotation();
        if (body->kind() != BodyKind::Static) body->applyImpulse(h->force);
        // Comes after the impulse and so cancels it: an object being haunted enters the step at
        // rest.
        if (h->isHaunting) body->setVelocity({0, 0});
        h->updateGraphics();
        if (_sensed[i]) overHauntables.push_back(h);
        _sensed[i] = 0;
    }
}

// Steps start short and lengthen with the number already taken: 0.005 at first, 0.02 after 50, and
// the cap of 0.025 from the 67th on.
double BuildingPhysics::stepTime(int n) {
    return std::min(0.025, 0.005 + n * 0.00001 * 30);
}

void BuildingPhysics::simulate() {
    if (!_space) return;
    _space->step(stepTime(_space->stepCount()), 4, 4);
}

void BuildingPhysics::update() {
    // Goes before the step so that this tick's forces and ghost position take part in it;
    // hauntables therefore show the state left by the previous step.
    updateHauntablesAndGhost();
    simulate();
}

std::vector<Hauntable*> BuildingPhysics::getHauntablesInCircle(double x, double y, double r) const {
    std::vector<Hauntable*> out;
    if (!_space) return out;
    // The circle can also hit rooms, walls or the ghost, and hauntable bodies that no Hauntable
    // has claimed; those are filtered out.
    for (PhysicsBody* b : _space->bodiesInCircle({x, y}, r))
        if (b->eventKind() == EVENT_HAUNTABLE && b->tag() >= 0 && hauntables[b->tag()])
            out.push_back(hauntables[b->tag()]);
    return out;
}
