#pragma once

#include "game/town/ghosts/HauntableTarget.h"
#include "platform/geom/Geometry.h"

#include <string_view>

class HauntableData;

// What the haunting action drives of the object it possesses; the hauntables provide it.
class HauntedObject : public HauntableTarget {
public:
    virtual const HauntableData& hauntableData() const = 0;
    virtual int hauntableRoomID() const = 0;
    // The push the physics applies at its next step.
    virtual gw::Point& force() = 0;
    virtual double mass() const = 0;
    // Possessing starts loading the haunted images; releasing lets them go.
    virtual void haunt() = 0;
    virtual void unhaunt() = 0;
    virtual bool isLoading() const = 0;
    // Whether the haunted animation has a power's label ("haunt1" to "haunt3").
    virtual bool hasAnimation(std::string_view label) const = 0;
    virtual void setDisplayState(int state) = 0;
    // Held still by a running power.
    virtual void setHaunting(bool haunting) = 0;
    // Where the ghost's face sits on it now.
    virtual const Vector2D& updateFacePos() = 0;
    // The frame of its face element while a power runs.
    virtual void showFace(int frame) = 0;
};
