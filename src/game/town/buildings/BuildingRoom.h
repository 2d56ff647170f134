#pragma once

#include <vector>

class GraphNode;
class GraphVert;

// One of a building's room slots: the graph nodes in it and the edges that lie inside it.
class BuildingRoom {
public:
    explicit BuildingRoom(int roomID) : roomID(roomID) {}

    int roomID = 0;
    std::vector<GraphNode*> nodes;
    std::vector<GraphVert*> verts;
    // Set when one of its nodes or edges is isolated: people do not pick it as a room to go to.
    bool isolated = false;
};
