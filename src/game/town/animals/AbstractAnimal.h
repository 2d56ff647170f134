#pragma once

#include "framework/maths/Vector2D.h"

#include <string>
#include <vector>

class Building;
class KavuPlayer;

// One ambient animal of a building: a child of an animals clip that it moves through the child's extra
// transform. Animals react to the ghost but take no part in the scares.
class AbstractAnimal {
public:
    AbstractAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player);
    virtual ~AbstractAnimal() = default;

    Building* building;
    KavuPlayer* kavuPlayer;
    std::string path;
    Vector2D startPos;
    Vector2D position;
    std::vector<std::string> sounds;

    virtual void update() {}
    // One of its sounds, louder the nearer the current ghost; silent from 750 units away.
    void playSoundEffect();
    bool isNearGhost() const { return _isNearGhost; }

protected:
    // The current ghost's position, or none.
    static const Vector2D* ghostPosition();

    bool _isNearGhost = false;
};
