#pragma once

#include <cstdint>

namespace gw {

// Which shapes meet. Two solid shapes collide when each one's collision group shares a bit with the other's
// collision mask; a sensor shape senses another shape when each one's sensor group shares a bit with the
// other's sensor mask.
struct PhysicsFilter {
    static constexpr uint32_t ALL = 0xffffffffu;
    static constexpr uint32_t NONE = 0;

    uint32_t collisionGroup = 1;
    uint32_t collisionMask = ALL;
    uint32_t sensorGroup = 1;
    uint32_t sensorMask = ALL;

    bool collidesWith(const PhysicsFilter& o) const {
        return (collisionGroup & o.collisionMask) != 0 && (o.collisionGroup & collisionMask) != 0;
    }
    bool sensesWith(const PhysicsFilter& o) const {
        return (sensorGroup & o.sensorMask) != 0 && (o.sensorGroup & sensorMask) != 0;
    }
    bool operator==(const PhysicsFilter&) const = default;
};

} // namespace gw
