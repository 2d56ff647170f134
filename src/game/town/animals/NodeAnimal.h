#pragma once

#include "game/town/animals/AbstractAnimal.h"
#include "game/town/graph/Graph.h"

// An animal that walks the building's navigation graph (the rats).
class NodeAnimal : public AbstractAnimal {
public:
    NodeAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player);

    GraphPos currentGraphPos;
    GraphPos targetGraphPos;
    Graph::Path targetPath;
    double speed = 0;
    int direction = 1;
    double walkingAccel = 0.9, ladderAccel = 0.2;

    // The edge's room; on an edge between rooms the room of the nearer end.
    int roomID() const;
    void setTarget(const GraphPos& target);
    // A random place of its room; away from the ghost at `ghost` (with a chance of 0.06 unless forced).
    void pickNewPos(const Vector2D* ghost = nullptr, bool forced = false);
    void moveTowardsTarget();
};
