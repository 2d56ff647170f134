#pragma once

#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <utility>
#include <vector>

class GraphVert;
class Vector2D;

// A point of the navigation graph. Nodes are compared by identity: the edges' ends, the node list and the
// lookups' keys are one object each.
class GraphNode {
public:
    static constexpr int NODE = 1;
    static constexpr int WINDOW = 2;

    int32_t nodeID = 0;
    int32_t roomID = 0;
    int32_t type = NODE;
    Vector2D* position = nullptr;
    std::vector<GraphNode*> connections;
    std::vector<GraphVert*> verts;
    // Kept in the file's order: a walker takes its next edge from here.
    std::vector<std::pair<GraphNode*, GraphVert*>> vertLookup;
    bool isolated = false;

    // The edge to a neighbouring node; null when there is none.
    GraphVert* vertTo(const GraphNode* node) const {
        for (const auto& [n, v] : vertLookup)
            if (n == node) return v;
        return nullptr;
    }

    static void amfMembers(gw::AmfMembers<GraphNode>& m);
};
