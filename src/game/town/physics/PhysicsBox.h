#pragma once

#include "platform/bytes/AmfRecord.h"

// One rectangle of a body: w by h with its corner at the body's origin, turned by r radians about that corner
// (from +x toward +y), then moved by (x, y) in the body's frame.
class PhysicsBox {
public:
    double x = 0, y = 0, w = 0, h = 0, r = 0;
    GW_RECORD(PhysicsBox, x, y, w, h, r)
};
