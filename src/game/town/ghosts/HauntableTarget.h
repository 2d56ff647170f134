#pragma once

#include "framework/maths/Vector2D.h"

#include <vector>

class AbstractAction;
class Building;

// What the ghost needs of an object it can select and possess; the hauntables provide it.
class HauntableTarget {
public:
    virtual ~HauntableTarget() = default;
    // Where its body is, in the building's coordinates.
    virtual const Vector2D& targetPosition() const = 0;
    virtual void glow() = 0;
    virtual void unGlow() = 0;
    // The action the ghost runs while inside it.
    virtual AbstractAction* hauntingAction() = 0;
};

// What the ghost asks of a building's hauntables: the part that holds them provides it.
class HauntableTargets {
public:
    virtual ~HauntableTargets() = default;
    // A building's targets: its hauntables part, when that is one.
    static HauntableTargets* ofBuilding(Building* building);

    // False while possessing is switched off (the tutorial does so).
    virtual bool targetsEnabled() const = 0;
    // Those whose bodies overlap the current ghost in this update; empty while switched off.
    virtual std::vector<HauntableTarget*> overHauntables() = 0;
    // Those whose bodies lie within r of the point.
    virtual std::vector<HauntableTarget*> hauntablesInCircle(double x, double y, double r = 30) = 0;
};
