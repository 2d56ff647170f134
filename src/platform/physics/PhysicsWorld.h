#pragma once

#include "platform/geom/Geometry.h"
#include "platform/physics/PhysicsBody.h"

#include <functional>
#include <memory>
#include <vector>

namespace gw {

// A 2D rigid-body space in design units. Inside, one metre is UNITS_PER_METRE units, so objects of tens to
// hundreds of units fall in the solver's best range.
class PhysicsWorld {
public:
    static constexpr double UNITS_PER_METRE = 50;

    explicit PhysicsWorld(Point gravity = {0, 0});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Point gravity() const;
    void setGravity(Point g);
    // Every body's velocity and spin, now and later, decay at these rates per second (dv/dt = -k v).
    void setDrag(double linear, double angular);

    // The body belongs to the world until destroyBody or the world's end.
    PhysicsBody* createBody(BodyKind kind, Point position, int eventKind = 0);
    void destroyBody(PhysicsBody* body);
    const std::vector<std::unique_ptr<PhysicsBody>>& bodies() const { return _bodies; }

    // Stiff pivots that never break: the body's local point held on a fixed world point, or two bodies' local
    // points held together.
    void pin(PhysicsBody& body, Point local, Point world);
    void join(PhysicsBody& a, Point localA, PhysicsBody& b, Point localB);
    int jointCount() const;

    // Called once per step for every pair of bodies of these event kinds whose shapes sense each other (a
    // sensor shape of one overlapping a shape of the other, their sensor filters agreeing), whatever their
    // body kinds.
    using SensorListener = std::function<void(PhysicsBody& a, PhysicsBody& b)>;
    void onSensing(int eventKindA, int eventKindB, SensorListener listener);

    void step(double dt, int velocityIterations, int positionIterations);
    int stepCount() const { return _steps; }

    // The bodies with a shape overlapping the circle, each once, in the space's order.
    std::vector<PhysicsBody*> bodiesInCircle(Point centre, double radius) const;

    struct Impl;

private:
    friend class PhysicsBody;
    void senseAfterStep();

    std::unique_ptr<Impl> _impl;
    std::vector<std::unique_ptr<PhysicsBody>> _bodies;
    struct Listener {
        int kindA, kindB;
        SensorListener call;
    };
    std::vector<Listener> _listeners;
    int _steps = 0;
};

} // namespace gw
