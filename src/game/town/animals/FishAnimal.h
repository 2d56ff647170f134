#pragma once

#include "game/town/animals/FlockingAnimal.h"

// A fish: flocks, faces the way it swims with a margin, tilts toward its heading and darts now and then.
class FishAnimal : public FlockingAnimal {
public:
    static constexpr Settings SETTINGS{180, 400, 0.3, 0.4, 0.3, 4};
    FishAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player,
               std::shared_ptr<Flock> friends);
    void update() override;
    bool facingLeft() const { return _facingLeft; }

private:
    bool _facingLeft = true;
};
