#pragma once

#include "game/town/animals/AbstractAnimal.h"

// A dog that turns its head now and then and barks.
class DogAnimal : public AbstractAnimal {
public:
    DogAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player);
    void update() override;
};
