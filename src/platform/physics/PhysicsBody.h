#pragma once

#include "platform/geom/Geometry.h"
#include "platform/physics/PhysicsFilter.h"
#include "platform/physics/PhysicsMaterial.h"

#include <memory>

namespace gw {

class PhysicsWorld;

enum class BodyKind { Static, Kinematic, Dynamic };

// One rigid body of a PhysicsWorld, which owns it. Positions are design units (y down), rotations radians
// turning clockwise on screen, velocities units per second, impulses mass × units per second.
class PhysicsBody {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // A w by h rectangle whose corner lies at the body's origin, turned by r radians about that corner and
    // then moved by (x, y) in the body's frame. A box too thin or not finite is refused (false) and adds
    // nothing.
    bool addBox(double x, double y, double w, double h, double r, const PhysicsMaterial& material,
                const PhysicsFilter& filter, bool sensor = false);
    bool addCircle(double x, double y, double radius, const PhysicsMaterial& material,
                   const PhysicsFilter& filter, bool sensor = false);
    int shapeCount() const;
    // Every shape takes this filter.
    void setFilter(const PhysicsFilter& filter);

    BodyKind kind() const;
    void setKind(BodyKind kind);
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);

    Point position() const;
    void setPosition(Point p);
    double rotation() const;
    void setRotation(double radians);
    Point velocity() const;
    void setVelocity(Point v);
    double angularVelocity() const;
    void setAngularVelocity(double w);

    // The impulse acts at the centre of mass; a static body does not move. A zero impulse leaves a resting
    // body asleep.
    void applyImpulse(Point impulse);
    void applyImpulseAt(Point impulse, Point worldPoint);

    double mass() const;
    // The centre of mass in the body's own frame.
    Point localCentreOfMass() const;
    // Moves the origin onto the centre of mass without moving the shapes in the world.
    void alignOriginOnCentreOfMass();

    Point localToWorld(Point local) const;
    Point worldToLocal(Point world) const;
    bool contains(Point world) const;
    bool isAwake() const;

    // What the body stands for, for sensor listeners; and one number its owner may keep with it.
    int eventKind() const { return _eventKind; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    struct Impl;

private:
    friend class PhysicsWorld;
    PhysicsBody(PhysicsWorld& world, BodyKind kind, Point position, int eventKind);

    std::unique_ptr<Impl> _impl;
    int _eventKind = 0;
    int _tag = -1;
};

} // namespace gw
