#pragma once

#include "game/town/animals/FlockingAnimal.h"

// A bat: flocks, and flutters off in a new direction now and then.
class BatAnimal : public FlockingAnimal {
public:
    static constexpr Settings SETTINGS{300, 400, 0.4, 0.9, 0.5, 4};
    BatAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player,
              std::shared_ptr<Flock> friends);
    void update() override;

private:
    double _turn = 0;
};
