#pragma once

#include "framework/actions/AbstractActor.h"
#include "framework/maths/Vector2D.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>

class Building;

// Every actor in a building, ghost or person: its place in the building, its room and the container it
// draws itself in.
class OruActor : public AbstractActor {
public:
    explicit OruActor(Building* building = nullptr) : building(building) {}

    // Made by the derived actor; a person leaves it empty and draws through its own player.
    std::unique_ptr<gw::Sprite> graphics;
    Building* building = nullptr;
    // In the building's coordinates; other parts change its components in place.
    Vector2D position;

    // Rooms count from 1; 0 is outside any room. A person works its room out from where it walks.
    virtual int roomID() const { return _roomID; }
    virtual void setRoomID(int roomID) { _roomID = roomID; }

protected:
    int _roomID = 0;
};
