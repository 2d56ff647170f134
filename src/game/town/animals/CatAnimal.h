#pragma once

#include "game/town/animals/AbstractAnimal.h"

// A cat that follows a near ghost with its eyes and miaows when one comes close.
class CatAnimal : public AbstractAnimal {
public:
    CatAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player);
    void update() override;
    // The head frame that looks along d (0 up, clockwise): 1 to 20.
    static int headFrameToward(const Vector2D& d);
};
