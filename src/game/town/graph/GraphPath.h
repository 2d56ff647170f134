#pragma once

class GraphNode;
class GraphVert;

// One element of a found path. Elements are owned by the path's `Graph::Path` holder, not by each other.
class GraphPath {
public:
    explicit GraphPath(GraphNode* node) : node(node) {}
    GraphPath(GraphPath* previous, const GraphVert& vert);

    GraphNode* node = nullptr;
    GraphPath* prev = nullptr;
    GraphPath* next = nullptr;
    double cost = 0;
    int verts = 0;
    // Its place in the order the search made its elements: of two equally cheap ones the older ranks first.
    int made = 0;
};
