/*
 * Converts design units to the solver's float metres and back, and keeps each shape as a ShapeDef
 * beside its solver fixture. addBox and addCircle check sizes, fill a ShapeDef and hand it to
 * makeFixture. Fixture and ShapeDef then point at each other, which filtering, mass and hit tests
 * rely on. alignOriginOnCentreOfMass uses the stored ShapeDefs to rebuild the fixtures about a new
 * origin.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/internal/PhysicsImpl.h"

#include <cmath>

namespace gw {

using namespace physics;

namespace {

// Thinner than this, the solver cannot keep a box apart from others.
constexpr double MIN_EXTENT = 0.5;

b2BodyType toB2(BodyKind kind) {
    switch (kind) {
    case BodyKind::Static:
        return b2_staticBody;
    case BodyKind::Kinematic:
        return b2_kinematicBody;
    default:
        return b2_dynamicBody;
    }
}

// Needed beside the size limits, because every comparison with NaN is false and a NaN width would
// pass a test such as w < MIN_EXTENT.
bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

// Both shapes are declared outside the branches because def.shape points at one of them until
// CreateFixture, which copies it. The offset is subtracted from the stored geometry without
// changing it.
void PhysicsBody::Impl::makeFixture(ShapeDef& shapeDef, b2Vec2 offset) {
    b2PolygonShape box;
    b2CircleShape round;
    b2FixtureDef def;
    if (shapeDef.circle) {
        round.m_p = shapeDef.centre - offset;
        round.m_radius = shapeDef.radius;
        def.shape = &round;
    } else {
        b2Vec2 pts[4];
        for (int i = 0; i < 4; ++i)
            pts[i] = shapeDef.points[i] - offset;
        box.Set(pts, 4);
        def.shape = &box;
    }
    // Turns density per square unit into density per square metre. Wood at 0.7 gives 0.7 × 2500 /
    // 1000 = 1.75; a 100 by 100 box is 2 m by 2 m, so it weighs 4 × 1.75 = 7.
    def.density = static_cast<float>(shapeDef.material.density * PPM * PPM / 1000);
    def.friction = static_cast<float>(shapeDef.material.dynamicFriction);
    def.restitution = static_cast<float>(shapeDef.material.elasticity);
    def.isSensor = shapeDef.sensor;
    // The fixture keeps this address, so the ShapeDef must not move or die before it. Holding each
    // one by unique_ptr keeps it in place when the shapes vector grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shapeDef);
    shapeDef.fixture = body->CreateFixture(&def);
}

PhysicsBody::PhysicsBody(PhysicsWorld& world, BodyKind kind, Point position, int eventKind)
    : _impl(std::make_unique<Impl>()), _eventKind(eventKind) {
    b2BodyDef def;
    def.type = toB2(kind);
    def.position = toMetres(position);
    // A body made after setDrag takes the world's current rates here; setDrag itself updates only
    // the bodies that exist when it is called.
    def.linearDamping = static_cast<float>(world._impl->linearDrag);
    def.angularDamping = static_cast<float>(world._impl->angularDrag);
    // bodyOf reads this pointer to get from a fixture back to its PhysicsBody.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _impl->world = &world;
    _impl->body = world._impl->world.CreateBody(&def);
}

PhysicsBody::~PhysicsBody() = default;

bool PhysicsBody::addBox(double x, double y, double w, double h, double r, const PhysicsMaterial& material,
                         const PhysicsFilter& filter, bool sensor) {
    if (!finite({x, y, w, h, r}) || w < MIN_EXTENT || h < MIN_EXTENT) return false;
    auto shapeDef = std::make_unique<ShapeDef>();
    double c = std::cos(r), s = std::sin(r);
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        double px = corners[i][0], py = corners[i][1];
        // Turn first, then move. With r = π/2 the corner (100, 0) goes to (0, 100) and then to (x,
        // 100 + y), which is clockwise on screen since y points down.
        shapeDef->points[i] = toMetres({x + px * c - py * s, y + px * s + py * c});
    }
    shapeDef->material = material;
    shapeDef->filter = filter;
    shapeDef->sensor = sensor;
    _impl->makeFixture(*shapeDef, b2Vec2(0, 0));
    _impl->shapes.push_back(std::move(shapeDef));
    return true;
}

bool PhysicsBody::addCircle(double x, double y, double radius, const PhysicsMaterial& material,
                            const PhysicsFilter& filter, bool sensor) {
    // The limit applies to the diameter, so the smallest accepted radius is 0.25 units.
    if (!finite({x, y, radius}) || radius < MIN_EXTENT / 2) return false;
    auto shapeDef = std::make_unique<ShapeDef>();
    shapeDef->circle = true;
    shapeDef->centre = toMetres({x, y});
    shapeDef->radius = static_cast<float>(radius / PPM);
    shapeDef->material = material;
    shapeDef->filter = filter;
    shapeDef->sensor = sensor;
    _impl->makeFixture(*shapeDef, b2Vec2(0, 0));
    _impl->shapes.push_back(std::move(shapeDef));
    return true;
}

int PhysicsBody::shapeCount() const {
    return static_cast<int>(_impl->shapes.size());
}

void PhysicsBody::setFilter(const PhysicsFilter& filter) {
    for (auto& s : _impl->shapes) {
        // The filter must be stored before Refilter, since the contact filter reads it from the
        // ShapeDef when the solver looks at the pairs again. Sensing reads the same field.
        s->filter = filter;
        s->fixture->Refilter();
    }
}

BodyKind PhysicsBody::kind() const {
    switch (_impl->body->GetType()) {
    case b2_staticBody:
        return BodyKind::Static;
    case b2_kinematicBody:
        return BodyKind::Kinematic;
    default:
        return BodyKind::Dynamic;
    }
}

void PhysicsBody::setKind(BodyKind kind) {
    // Fixtures stay in place, but the solver recomputes the mass, and a body made static loses its
    // velocity.
    _impl->body->SetType(toB2(kind));
}

bool PhysicsBody::fixedRotation() const {
    return _impl->body->IsFixedRotation();
}

void PhysicsBody::setFixedRotation(bool fixed) {
    _impl->body->SetFixedRotation(fixed);
}

Point PhysicsBody::position() const {
    return toUnits(_impl->body->GetPosition());
}

void PhysicsBody::setPosition(Point p) {
    // SetTransform sets position and angle together, so the current angle is passed back in to
    // keep it. The body jumps there without colliding on the way.
    _impl->body->SetTransform(toMetres(p), _impl->body->GetAngle());
}

double PhysicsBody::rotation() const {
    return _impl->body->GetAngle();
}

void PhysicsBody::setRotation(double radians) {
    _impl->body->SetTransform(_impl->body->GetPosition(), static_cast<float>(radians));
}

Point PhysicsBody::velocity() const {
    return toUnits(_impl->body->GetLinearVelocity());
}

void PhysicsBody::setVelocity(Point v) {
    _impl->body->SetLinearVelocity(toMetres(v));
}

double PhysicsBody::angularVelocity() const {
    return _impl->body->GetAngularVelocity();
}

void PhysicsBody::setAngularVelocity(double w) {
    _impl->body->SetAngularVelocity(static_cast<float>(w));
}

void PhysicsBody::applyImpulse(Point impulse) {
    if (impulse.x == 0 && impulse.y == 0) return;
    // Only the length part is scaled, as mass has the same value on both sides. An impulse of 700
    // becomes 14, which gives a mass of 7 a speed of 2 m/s, or 100 units per second.
    _impl->body->ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void PhysicsBody::applyImpulseAt(Point impulse, Point worldPoint) {
    if (impulse.x == 0 && impulse.y == 0) return;
    _impl->body->ApplyLinearImpulse(toMetres(impulse), toMetres(worldPoint), true);
}

// Taken from the shapes, so a static body weighs what it would weigh if it could move.
double PhysicsBody::mass() const {
    double m = 0;
    for (auto& s : _impl->shapes) {
        b2MassData md;
        s->fixture->GetMassData(&md);
        m += md.mass;
    }
    return m;
}

// Averages the shapes' centres weighted by mass, sensor shapes included. Two equal masses centred
// at x = 0 and x = 100 give x = 50. With no mass at all the origin is returned, which avoids
// dividing by zero.
Point PhysicsBody::localCentreOfMass() const {
    double m = 0, cx = 0, cy = 0;
    for (auto& s : _impl->shapes) {
        b2MassData md;
        s->fixture->GetMassData(&md);
        m += md.mass;
        cx += md.mass * md.center.x;
        cy += md.mass * md.center.y;
    }
    if (m <= 0) return {0, 0};
    return {cx / m * PPM, cy / m * PPM};
}

void PhysicsBody::alignOriginOnCentreOfMass() {
    Point c = localCentreOfMass();
    if (c.x == 0 && c.y == 0) return;
    // Must be read before SetTransform moves the origin. With the body unrotated at (100, 50) and
    // c = (10, 0), the origin goes to (110, 50) while a shape point at (10, 0) becomes (0, 0), so
    // it stays put in the world.
    Point worldCentre = localToWorld(c);
    b2Vec2 offset = toMetres(c);
    b2Body* b = _impl->body;
    for (auto& s : _impl->shapes) {
        b->DestroyFixture(s->fixture);
        if (s->circle)
            s->centre -= offset;
        else
            for (b2Vec2& p : s->points)
                p -= offset;
    }
    // The ShapeDefs already hold the shifted geometry, so the offset here is zero. This also
    // replaces the fixture pointers that DestroyFixture left dangling.
    for (auto& s : _impl->shapes)
        _impl->makeFixture(*s, b2Vec2(0, 0));
    b->SetTransform(toMetres(worldCentre), b->GetAngle());
}

Point PhysicsBody::localToWorld(Point local) const {
    return toUnits(_impl->body->GetWorldPoint(toMetres(local)));
}

Point PhysicsBody::worldToLocal(Point world) const {
    return toUnits(_impl->body->GetLocalPoint(toMetres(world)));
}

bool PhysicsBody::contains(Point world) const {
    b2Vec2 p = toMetres(world);
    for (auto& s : _impl->shapes)
        if (s->fixture->TestPoint(p)) return true;
    return false;
}

bool PhysicsBody::isAwake() const {
    return _impl->body->IsAwake();
}

} // namespace gw
