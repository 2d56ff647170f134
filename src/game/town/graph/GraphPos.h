#pragma once

class GraphVert;
class Vector2D;

// A place on an edge: `dist` units from the edge's first node toward its second.
class GraphPos {
public:
    explicit GraphPos(GraphVert* vert = nullptr, double dist = 0) : vert(vert), dist(dist) {}

    GraphVert* vert = nullptr;
    double dist = 0;

    // The point of the edge at `dist`, from the vector pool; null without an edge.
    Vector2D* getVector2D() const;
};
