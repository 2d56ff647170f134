/*
 * Walks rats along the edges of a building's graph. A position is an edge plus a distance along
 * it; pickNewPos() chooses a goal in the current room, setTarget() finds the route and direction,
 * and moveTowardsTarget() advances by one step. RatAnimal::update() ties these together, reacts to
 * a near ghost and converts the graph position into an offset for the player.
 */
#include "game/town/animals/NodeAnimal.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/town/actions/PathFollow.h"
#include "game/town/animals/RatAnimal.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"

NodeAnimal::NodeAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player)
    : AbstractAnimal(std::move(p), start, b, player) {}

// Returns 0 when there is no room to name. On an edge of length 100 whose roomID is -1, a distance
// of 60 picks node2.
int NodeAnimal::roomID() const {
    const GraphVert* v = currentGraphPos.vert;
    if (!v) return 0;
    if (v->roomID != -1) return v->roomID;
    const GraphNode* n = currentGraphPos.dist > v->length / 2 ? v->node2 : v->node1;
    return n ? n->roomID : 0;
}

void NodeAnimal::setTarget(const GraphPos& t) {
    targetGraphPos = t;
    if (!t.vert || !currentGraphPos.vert) {
        targetGraphPos = GraphPos();
        targetPath.reset();
        return;
    }
    if (t.vert == currentGraphPos.vert) {
        targetPath.reset();
        // On the same edge no path is needed: direction 1 raises dist toward node2, -1 lowers it
        // toward node1.
        direction = currentGraphPos.dist < t.dist ? 1 : -1;
        return;
    }
    targetPath = Graph::findPathPos(currentGraphPos, t);
    if (!targetPath) {
        // Out of reach: it stays where it is.
        targetGraphPos = GraphPos();
        return;
    }
    direction = targetPath->node == currentGraphPos.vert->node2 ? 1 : -1;
}

void NodeAnimal::pickNewPos(const Vector2D* ghost, bool forced) {
    int room = roomID();
    // Slot 0 of roomLookup is null, so a room number doubles as its index.
    if (room <= 0 || !building || room >= int(building->roomLookup.size()) || !building->roomLookup[room])
        return;
    const std::vector<GraphVert*>& verts = building->roomLookup[room]->verts;
    std::optional<GraphPos> pos;
    if (ghost) {
        if (!forced && Random::next() >= 0.06) return;
        gw::Rectangle r{-2000, -2000, 4000, 4000};
        // Only the side away from the ghost is kept, less 10 units. With the rat at 400 and the
        // ghost at 300, left is 310 and the width 2000 - 310 = 1690; the width must be worked out
        // before r.x moves.
        if (ghost->x > position.x) {
            r.width = ghost->x - 10 - r.x;
        } else {
            double left = ghost->x + 10;
            r.width = r.x + r.width - left;
            r.x = left;
        }
        pos = GraphVert::getRandomPositionInRect(verts, r);
    } else {
        pos = GraphVert::getRandomPosition(verts);
    }
    // If no place was found, the old target stays.
    if (pos) setTarget(*pos);
}

void NodeAnimal::moveTowardsTarget() {
    GraphPos& pos = currentGraphPos;
    if (!pos.vert) return;
    if (targetGraphPos.vert) {
        speed += pos.vert->type == GraphVert::LADDER ? ladderAccel : walkingAccel;
        // Speed settles at nine times the acceleration: 8.1 when walking and 1.8 on a ladder with
        // the default values.
        speed *= 0.9;
        pos.dist += speed * direction;
    }
    if (followPath(pos, targetPath, direction)) speed = 0;
    if (targetGraphPos.vert && arrivedAt(pos, targetPath, targetGraphPos)) {
        targetGraphPos = GraphPos();
        targetPath.reset();
        speed = 0;
    }
}

RatAnimal::RatAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player)
    : NodeAnimal(std::move(p), start, b, player) {
    sounds = {"RatSqueak1", "RatSqueak2", "RatSqueak3"};
    if (kavuPlayer) {
        kavuPlayer->gotoAndStop(1, path);
        kavuPlayer->setVisible(false, path + ".ratalert");
    }
}

void RatAnimal::update() {
    if (!building || !building->graph) return;
    if (!_started) {
        _started = true;
        // The clip's start point need not lie on the graph, so the first update snaps the rat to
        // the nearest edge before a target can be chosen.
        currentGraphPos = GraphVert::getNearestPosition(building->graph->vertsList, startPos);
        pickNewPos();
    }
    if (Random::next() < 0.01) pickNewPos();
    const Ghost* ghost = GhostManager::instance().currentGhost;
    if (ghost && Vector2D::distance(position, ghost->position) < 200) {
        bool wasNear = _isNearGhost;
        if (!wasNear) playSoundEffect();
        // The first contact forces a flight; while the rat still counts as near, a new goal has
        // only the 0.06 chance.
        pickNewPos(&ghost->position, !wasNear);
        _isNearGhost = true;
        // The near state outlasts the ghost by some 60 updates, so one that hovers at the radius
        // does not set off a squeak at each crossing. The alert mark has no such delay.
        _nearCount = 60;
        if (kavuPlayer) kavuPlayer->setVisible(true, path + ".ratalert");
    } else if (kavuPlayer) {
        kavuPlayer->setVisible(false, path + ".ratalert");
    }
    if (_nearCount > 0 && --_nearCount == 0) _isNearGhost = false;
    moveTowardsTarget();
    if (Vector2D* p = currentGraphPos.getVector2D()) {
        position.x = p->x;
        position.y = p->y;
        p->returnToPool();
    }
    gw::Matrix m;
    m.a = -direction;
    m.tx = position.x - startPos.x;
    m.ty = position.y - startPos.y;
    if (kavuPlayer) kavuPlayer->setTransform(m, path);
}
