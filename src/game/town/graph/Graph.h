#pragma once

#include "game/town/graph/GraphPath.h"
#include "game/town/graph/GraphPos.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Building;
class BuildingData;
class BuildingRoom;
class GraphNode;
class GraphVert;
class Vector2D;

// The building's navigation graph: its nodes and edges indexed by room and exit, window finding and path
// search.
class Graph {
public:
    // A found path: its first element. Every element of the search lives as long as the pointer.
    using Path = std::shared_ptr<GraphPath>;

    // Fills the rooms of `roomLookup` (index = room id; index 0 and rooms beyond the slots are skipped).
    Graph(const BuildingData& data, const std::vector<BuildingRoom*>& roomLookup,
          Building* building = nullptr);

    Building* building = nullptr;
    std::vector<GraphNode*> nodesList;
    std::unordered_map<int, GraphNode*> nodesLookup;
    std::vector<GraphVert*> vertsList;
    std::vector<GraphNode*> exitNodes;
    std::vector<GraphVert*> exitVerts;

    // The first window in file order strictly closer than `dist` to `pos`; null when none.
    GraphNode* getNearbyWindow(const Vector2D& pos, double dist) const;
    // The cheapest path between two nodes; null when the goal cannot be reached.
    static Path findPathNodes(GraphNode* start, GraphNode* goal);
    // A chain of nodes from an end of the current edge to the two ends of the goal edge; null when the goal
    // cannot be reached (or either place has no edge).
    static Path findPathPos(const GraphPos& currentPos, const GraphPos& goalPos);
};
