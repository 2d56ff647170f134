#pragma once

#include "framework/maths/Vector2D.h"

class HauntedObject;

// What a haunt does to a townsperson; the people provide it.
class ScareablePerson {
public:
    virtual ~ScareablePerson() = default;
    virtual const Vector2D& personPosition() const = 0;
    // Facing the point: walking toward its side.
    virtual bool canSee(const Vector2D& point) const = 0;
    virtual double fear() const = 0;
    virtual void setFear(double fear) = 0;
    virtual double bravery() const = 0;
    virtual double firstScareFactor() const = 0;
    virtual void setFirstScareFactor(double factor) = 0;
    virtual void lookAtHaunt(const Vector2D& point) = 0;
    virtual void setLastScaredBy(HauntedObject* hauntable) = 0;
};
