#pragma once

#include "game/town/animals/NodeAnimal.h"

// A rat: scurries about its room and away from a near ghost, squeaking, its alert mark shown.
class RatAnimal : public NodeAnimal {
public:
    RatAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player);
    void update() override;

private:
    bool _started = false;
    int _nearCount = 0;
};
