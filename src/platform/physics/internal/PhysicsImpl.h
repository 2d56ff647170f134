#pragma once

// Shared by the physics sources only: the one place that sees the solver.

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace gw::physics {

constexpr double PPM = PhysicsWorld::UNITS_PER_METRE;

inline b2Vec2 toMetres(Point p) {
    return b2Vec2(static_cast<float>(p.x / PPM), static_cast<float>(p.y / PPM));
}
inline Point toUnits(const b2Vec2& v) {
    return {v.x * PPM, v.y * PPM};
}

// A shape as it was asked for, in metres in the body's frame, so it can be made again when the body's origin
// moves. The solver's fixture points back at it.
struct ShapeDef {
    bool circle = false;
    b2Vec2 points[4];
    b2Vec2 centre;
    float radius = 0;
    PhysicsMaterial material;
    PhysicsFilter filter;
    bool sensor = false;
    b2Fixture* fixture = nullptr;
};

inline const ShapeDef& specOf(b2Fixture* f) {
    return *reinterpret_cast<const ShapeDef*>(f->GetUserData().pointer);
}
inline PhysicsBody* bodyOf(b2Fixture* f) {
    return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer);
}

// Sensor shapes are sensed by the world's own overlap pass, so the solver makes contacts for solid pairs
// only.
class ContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const ShapeDef& sa = specOf(a);
        const ShapeDef& sb = specOf(b);
        return !sa.sensor && !sb.sensor && sa.filter.collidesWith(sb.filter);
    }
};

} // namespace gw::physics

namespace gw {

struct PhysicsBody::Impl {
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    std::vector<std::unique_ptr<physics::ShapeDef>> shapes;

    void makeFixture(physics::ShapeDef& shapeDef, b2Vec2 offset);
};

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0, 0)};
    b2Body* ground = nullptr;
    physics::ContactFilter filter;
    double linearDrag = 0, angularDrag = 0;
    // Sensing's working lists, kept between steps.
    std::vector<b2Fixture*> sensedFixtures;
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> sensedPairs;
};

} // namespace gw
