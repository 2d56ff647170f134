/*
 * Owns the bodies and runs the solver, adding pivots, sensing and area queries. createBody and
 * destroyBody keep the solver's bodies and _bodies in step. Each accepted step advances the
 * solver, then senseAfterStep finds overlapping pairs and calls the listeners. Sensing and
 * bodiesInCircle share one method: a coarse box query through Collect, then an exact overlap test.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/internal/PhysicsImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gw {

using namespace physics;

namespace {

// Collects fixtures whose bounding boxes meet a query box; the caller tests the exact overlap.
class Collect : public b2QueryCallback {
public:
    // Clears the caller's list, so one vector can serve many queries and keep its capacity.
    explicit Collect(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // True asks the solver to go on with the query; false would end it at the first fixture.
        return true;
    }
};

// Child index 0 is enough because circles and polygons have a single child.
bool overlaps(const b2Shape& a, const b2Transform& xa, b2Fixture* f) {
    return b2TestOverlap(&a, 0, f->GetShape(), 0, xa, f->GetBody()->GetTransform());
}

} // namespace

PhysicsWorld::PhysicsWorld(Point gravity) : _impl(std::make_unique<Impl>()) {
    // The solver keeps only a pointer to the filter, which therefore lives in Impl beside the
    // world.
    _impl->world.SetContactFilter(&_impl->filter);
    setGravity(gravity);
    b2BodyDef def;
    // A default definition gives a static body at the origin with angle 0. It has no fixtures and
    // no PhysicsBody, and serves as the fixed end for pin.
    _impl->ground = _impl->world.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() = default;

Point PhysicsWorld::gravity() const {
    return toUnits(_impl->world.GetGravity());
}

void PhysicsWorld::setGravity(Point g) {
    _impl->world.SetGravity(toMetres(g));
}

void PhysicsWorld::setDrag(double linear, double angular) {
    _impl->linearDrag = linear;
    _impl->angularDrag = angular;
    for (auto& b : _bodies) {
        b->_impl->body->SetLinearDamping(static_cast<float>(linear));
        b->_impl->body->SetAngularDamping(static_cast<float>(angular));
    }
}

PhysicsBody* PhysicsWorld::createBody(BodyKind kind, Point position, int eventKind) {
    _bodies.push_back(std::unique_ptr<PhysicsBody>(new PhysicsBody(*this, kind, position, eventKind)));
    return _bodies.back().get();
}

// A pointer that is null or not in this world matches nothing and is ignored. The solver also
// removes the joints attached to the body, so jointCount can drop.
void PhysicsWorld::destroyBody(PhysicsBody* body) {
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](auto& b) { return b.get() == body; });
    if (it == _bodies.end()) return;
    // Goes before the erase, which frees the PhysicsBody and the ShapeDefs that the solver's body
    // and fixtures point at.
    _impl->world.DestroyBody((*it)->_impl->body);
    _bodies.erase(it);
}

void PhysicsWorld::pin(PhysicsBody& body, Point local, Point world) {
    b2RevoluteJointDef def;
    def.bodyA = _impl->ground;
    def.bodyB = body._impl->body;
    // The ground's frame coincides with the world's, so the world point serves directly as its
    // local anchor.
    def.localAnchorA = toMetres(world);
    def.localAnchorB = toMetres(local);
    def.referenceAngle = body._impl->body->GetAngle();
    _impl->world.CreateJoint(&def);
}

// The solver pulls the two anchors together if they start apart. By the joint's default, the two
// bodies do not collide with each other while joined; sensing ignores joints.
void PhysicsWorld::join(PhysicsBody& a, Point localA, PhysicsBody& b, Point localB) {
    b2RevoluteJointDef def;
    def.bodyA = a._impl->body;
    def.bodyB = b._impl->body;
    def.localAnchorA = toMetres(localA);
    def.localAnchorB = toMetres(localB);
    def.referenceAngle = b._impl->body->GetAngle() - a._impl->body->GetAngle();
    _impl->world.CreateJoint(&def);
}

int PhysicsWorld::jointCount() const {
    return _impl->world.GetJointCount();
}

void PhysicsWorld::onSensing(int eventKindA, int eventKindB, SensorListener listener) {
    _listeners.push_back({eventKindA, eventKindB, std::move(listener)});
}

void PhysicsWorld::step(double dt, int velocityIterations, int positionIterations) {
    // Zero, negative, NaN or infinite time does nothing: no step is counted and no listener runs.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    _impl->world.Step(static_cast<float>(dt), velocityIterations, positionIterations);
    ++_steps;
    if (!_listeners.empty()) senseAfterStep();
}

// Sensing is an overlap test after the step, so a sensor on a kinematic body also finds static bodies, which
// the solver itself never pairs.
void PhysicsWorld::senseAfterStep() {
    // The lists keep their room from step to step; taken out while listeners run, which may step again.
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> pairs;
    pairs.swap(_impl->sensedPairs);
    pairs.clear();
    for (auto& body : _bodies) {
        for (auto& shapeDef : body->_impl->shapes) {
            if (!shapeDef->sensor) continue;
            b2Fixture* sensor = shapeDef->fixture;
            Collect query(_impl->sensedFixtures);
            // The query compares bounding boxes only, so it can return shapes that do not touch
            // the sensor; overlaps settles that below.
            _impl->world.QueryAABB(&query, sensor->GetAABB(0));
            for (b2Fixture* f : query.found) {
                PhysicsBody* other = bodyOf(f);
                if (!other || other == body.get() || !shapeDef->filter.sensesWith(specOf(f).filter)) continue;
                if (!overlaps(*sensor->GetShape(), sensor->GetBody()->GetTransform(), f)) continue;
                // Ordering by address gives a pair one form. If both bodies have sensors, A finds
                // B and B finds A, yet the pair is stored once and its listeners run once.
                std::pair<PhysicsBody*, PhysicsBody*> p{std::min(body.get(), other),
                                                        std::max(body.get(), other)};
                if (std::find(pairs.begin(), pairs.end(), p) == pairs.end()) pairs.push_back(p);
            }
        }
    }
    for (auto& [a, b] : pairs)
        for (const Listener& l : _listeners) {
            // The arguments follow the order given to onSensing, not the address order. The else
            // keeps a listener with two equal kinds from being called twice for one pair.
            if (a->eventKind() == l.kindA && b->eventKind() == l.kindB)
                l.call(*a, *b);
            else if (b->eventKind() == l.kindA && a->eventKind() == l.kindB)
                l.call(*b, *a);
        }
    _impl->sensedPairs.swap(pairs);
}

std::vector<PhysicsBody*> PhysicsWorld::bodiesInCircle(Point centre, double radius) const {
    std::vector<PhysicsBody*> result;
    if (!(radius > 0)) return result;
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(radius / PPM);
    b2Transform xf(toMetres(centre), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    std::vector<b2Fixture*> found;
    Collect query(found);
    _impl->world.QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        PhysicsBody* body = bodyOf(f);
        // Only bodies already accepted are skipped here, so a body whose first shape misses the
        // circle can still be added through another shape.
        if (!body || std::find(result.begin(), result.end(), body) != result.end()) continue;
        if (overlaps(circle, xf, f)) result.push_back(body);
    }
    return result;
}

} // namespace gw
