#pragma once

#include "game/town/physics/PhysicsBox.h"
#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <vector>

// The shapes of one body placed at (x, y) in building coordinates. `id` is the hauntable kind of a hauntable
// group and the room number of a room group; `room` is the room a hauntable stands in.
class PhysicsGroup {
public:
    int32_t id = 0;
    double x = 0, y = 0;
    int32_t room = 0;
    std::vector<PhysicsBox*> boxes;
    GW_RECORD(PhysicsGroup, id, x, y, room, boxes)
};
