/*
 * Builds building graphs in memory for the graph tests, with no file involved. Nodes come first,
 * since an edge reads the positions and rooms of its two ends. The heap makes the objects and data
 * lists them, so the pointers handed out are for use only while the fixture lives.
 */
#pragma once

#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "platform/bytes/Amf.h"

#include <cmath>
#include <initializer_list>

// A small graph built in code as the compiler builds one: nodes, edges with their derived fields, and each
// node's edges and lookup.
struct GraphFixture {
    gw::AmfHeap heap;
    BuildingData data;

    GraphNode* node(int id, double x, double y, int room = 1, int type = GraphNode::NODE) {
        GraphNode* n = heap.make<GraphNode>();
        n->nodeID = id;
        n->roomID = room;
        n->type = type;
        n->position = heap.make<Vector2D>(x, y);
        data.nodesList.push_back(n);
        return n;
    }
    GraphVert* edge(GraphNode* a, GraphNode* b, int type = GraphVert::FLOOR) {
        GraphVert* v = heap.make<GraphVert>();
        v->node1 = a;
        v->node2 = b;
        v->type = type;
        v->nodeDiff = heap.make<Vector2D>(b->position->x - a->position->x, b->position->y - a->position->y);
        v->lengthSquared = v->nodeDiff->lengthSqr();
        // A jump costs nothing to travel, whatever the distance between its ends; lengthSquared
        // keeps the real distance.
        v->length = type == GraphVert::TELEPORT ? 0 : std::sqrt(v->lengthSquared);
        // Ends in rooms 3 and 4 give -1, an edge between rooms. Two ends in room 3 give 3, and a
        // shared negative room counts as 0.
        v->roomID = a->roomID == b->roomID ? std::max(a->roomID, 0) : -1;
        // Both ends learn of the edge, so it can be walked either way. The three lists of a node
        // grow together and keep the same order.
        for (GraphNode* n : {a, b}) {
            n->verts.push_back(v);
            n->vertLookup.emplace_back(v->otherEnd(n), v);
            n->connections.push_back(v->otherEnd(n));
        }
        data.vertsList.push_back(v);
        return v;
    }
};
