/*
 * Converts between places on graph edges and points in space, and lists the node and edge fields
 * by name for records. A place is an edge plus a distance from node1. The nearest and random
 * searches walk a list of edges and build on the two single-edge conversions. Points come from the
 * vector pool, so whoever asks for one has to return it, as the searches here do.
 */
#include "framework/maths/Vector2D.h"
#include "framework/utils/Random.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphPos.h"
#include "game/town/graph/GraphVert.h"

#include <limits>

void GraphNode::amfMembers(gw::AmfMembers<GraphNode>& m) {
    m.field("nodeID", &GraphNode::nodeID).field("roomID", &GraphNode::roomID).field("type", &GraphNode::type);
    m.field("position", &GraphNode::position).field("connections", &GraphNode::connections);
    m.field("verts", &GraphNode::verts).field("vertLookup", &GraphNode::vertLookup);
    m.field("isolated", &GraphNode::isolated);
}

void GraphVert::amfMembers(gw::AmfMembers<GraphVert>& m) {
    m.field("node1", &GraphVert::node1)
        .field("node2", &GraphVert::node2)
        .field("nodeDiff", &GraphVert::nodeDiff);
    m.field("length", &GraphVert::length).field("lengthSquared", &GraphVert::lengthSquared);
    m.field("type", &GraphVert::type)
        .field("roomID", &GraphVert::roomID)
        .field("isolated", &GraphVert::isolated);
}

Vector2D* GraphPos::getVector2D() const {
    return vert ? vert->getVector2D(dist) : nullptr;
}

Vector2D* GraphVert::getVector2D(double p) const {
    const Vector2D* a = node1 ? node1->position : nullptr;
    const Vector2D* b = node2 ? node2->position : nullptr;
    if (!a) return Vector2D::getNew();
    // Also guards the division below. A `p` outside 0 to `length` is not clamped and gives a point
    // on the line beyond the edge.
    if (!b || !(length > 0)) return Vector2D::getNew(a->x, a->y);
    double t = p / length;
    return Vector2D::getNew(a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t);
}

double GraphVert::getClosestPosition(const Vector2D& pos) const {
    if (!node1 || !node1->position || !nodeDiff || !(lengthSquared > 0)) return 0;
    // Projects the offset from node1 onto the edge as a fraction of it. With `nodeDiff` (30, 40),
    // `lengthSquared` 2500 and an offset of (30, 0), t is 900 / 2500 = 0.36, which is 18 units
    // along a length of 50.
    double t = ((pos.x - node1->position->x) * nodeDiff->x + (pos.y - node1->position->y) * nodeDiff->y) /
               lengthSquared;
    // Beyond either end the closest point is that end itself.
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return t * length;
}

GraphPos GraphVert::getNearestPosition(const std::vector<GraphVert*>& verts, const Vector2D& pos) {
    GraphPos result;
    double best = std::numeric_limits<double>::infinity();
    for (GraphVert* v : verts) {
        // A jump has no points between its ends: nobody is placed on it.
        if (!v || v->type == TELEPORT || !(v->length > 0)) continue;
        double d = v->getClosestPosition(pos);
        Vector2D* p = v->getVector2D(d);
        double dx = pos.x - p->x, dy = pos.y - p->y;
        p->returnToPool();
        double q = dx * dx + dy * dy;
        if (q < best) {
            best = q;
            result = GraphPos(v, d);
        }
    }
    return result;
}

std::optional<GraphPos> GraphVert::getRandomPosition(const std::vector<GraphVert*>& verts) {
    double sum = 0;
    for (GraphVert* v : verts)
        if (v) sum += v->length;
    double r = Random::next() * sum;
    for (GraphVert* v : verts) {
        if (!v) continue;
        // Lengths 10 and 30 with a draw of 0.5 start r at 20: the first edge leaves 10, the second
        // leaves -20, and -20 + 30 places it 10 units along the second.
        r -= v->length;
        if (r <= 0) return GraphPos(v, r + v->length);
    }
    return std::nullopt;
}

std::optional<GraphPos> GraphVert::getRandomPositionInRect(const std::vector<GraphVert*>& verts,
                                                           const gw::Rectangle& rect) {
    std::optional<GraphPos> pos;
    for (int draw = 0; draw <= 100; ++draw) {
        pos = getRandomPosition(verts);
        if (!pos) return pos;
        // Not null, since a drawn place has an edge.
        Vector2D* p = pos->getVector2D();
        bool inside = rect.contains(p->x, p->y);
        p->returnToPool();
        if (inside) break;
    }
    return pos;
}
