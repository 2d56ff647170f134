#pragma once

#include "game/town/graph/GraphPos.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/geom/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

class GraphNode;
class Vector2D;

// An edge of the navigation graph. Its derived fields are written by the building compiler and never
// recomputed by the game.
class GraphVert {
public:
    static constexpr int FLOOR = 1;
    static constexpr int STAIRS_FRONT = 2;
    static constexpr int STAIRS_BACK = 3;
    static constexpr int LADDER = 4;
    static constexpr int TELEPORT = 5;
    static constexpr int DOOR = 6;

    GraphNode* node1 = nullptr;
    GraphNode* node2 = nullptr;
    Vector2D* nodeDiff = nullptr;
    double length = 0;
    double lengthSquared = 0;
    int32_t type = 0;
    int32_t roomID = 0;
    bool isolated = false;

    // The point `p` units from node1 along the edge, from the vector pool. A zero-length (teleport) edge
    // gives node1's point rather than a point that is not a number.
    Vector2D* getVector2D(double p) const;
    // The distance from node1 of the edge's point closest to `pos`.
    double getClosestPosition(const Vector2D& pos) const;
    // The other end of the edge from `node`.
    GraphNode* otherEnd(const GraphNode* node) const { return node == node1 ? node2 : node1; }
    bool joins(const GraphNode* a, const GraphNode* b) const {
        return (node1 == a && node2 == b) || (node1 == b && node2 == a);
    }

    // The place on any of the edges closest to `pos`; ties keep the earlier edge, teleport edges are never
    // taken, and an empty list gives a place with no edge.
    static GraphPos getNearestPosition(const std::vector<GraphVert*>& verts, const Vector2D& pos);
    // A place uniform over the edges' total length; none for an empty list or no length at all.
    static std::optional<GraphPos> getRandomPosition(const std::vector<GraphVert*>& verts);
    // A random place whose point lies in `rect`, drawn up to 101 times; the last draw when none did.
    static std::optional<GraphPos> getRandomPositionInRect(const std::vector<GraphVert*>& verts,
                                                           const gw::Rectangle& rect);

    static void amfMembers(gw::AmfMembers<GraphVert>& m);
};
