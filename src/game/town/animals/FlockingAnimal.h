#pragma once

#include "game/town/animals/AbstractAnimal.h"

#include "platform/display/Matrix.h"

#include <memory>

// An animal of a flock (bats, fish) that swarms toward a near ghost with its flock mates and drifts home
// otherwise.
class FlockingAnimal : public AbstractAnimal {
public:
    struct Settings {
        double ghostRadius, friendRadius, alignmentWeight, cohesionWeight, separationWeight, speedMax;
    };
    using Flock = std::vector<FlockingAnimal*>;

    FlockingAnimal(std::string path, const Vector2D& startPos, Building* building, KavuPlayer* player,
                   std::shared_ptr<Flock> friends, const Settings& settings);

    Vector2D velocity;
    const Settings settings;

    void update() override;

protected:
    // The transform the child gets at the next update, before its translation is set.
    gw::Matrix _transform;

private:
    std::shared_ptr<Flock> _friends;
};
