// One physics step of a full building: four floors of rooms, walls and floors, and the hauntables standing,
// swinging and hanging in them, every body kept awake; and the ghost's overlap query.
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int FLOORS = 4, ROOMS_PER_FLOOR = 5, THINGS_PER_ROOM = 4;
constexpr double ROOM_W = 600, ROOM_H = 400;

struct Building {
    gw::PhysicsWorld world{{0, 500}};
    std::vector<gw::PhysicsBody*> things;
    gw::PhysicsBody* ghost = nullptr;

    Building() {
        using namespace gw;
        world.setDrag(0.7, 0.3);
        PhysicsFilter solid, room{1, 0, 2, PhysicsFilter::ALL}, ghostly{1, 0, 4, PhysicsFilter::ALL};
        PhysicsBody* walls = world.createBody(BodyKind::Static, {0, 0}, 3);
        for (int f = 0; f <= FLOORS; ++f)
            walls->addBox(0, f * ROOM_H, ROOMS_PER_FLOOR * ROOM_W, 20, 0, PhysicsMaterial::steel(), solid);
        for (int r = 0; r <= ROOMS_PER_FLOOR; ++r)
            walls->addBox(r * ROOM_W, 0, 20, FLOORS * ROOM_H, 0, PhysicsMaterial::steel(), solid);
        for (int f = 0; f < FLOORS; ++f)
            for (int r = 0; r < ROOMS_PER_FLOOR; ++r) {
                double x = r * ROOM_W, y = f * ROOM_H;
                PhysicsBody* body = world.createBody(BodyKind::Static, {x, y}, 2);
                body->addBox(0, 0, ROOM_W, ROOM_H, 0, PhysicsMaterial::standard(), room);
                for (int t = 0; t < THINGS_PER_ROOM; ++t) {
                    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {x + 80 + t * 130, y + 260}, 1);
                    b->addBox(0, 0, 60, 90, 0, PhysicsMaterial::wood(), solid);
                    b->addBox(-10, 80, 80, 40, 0, PhysicsMaterial::wood(), solid);
                    Point origin = b->position();
                    b->alignOriginOnCentreOfMass();
                    if (t == 1) world.pin(*b, b->worldToLocal(origin), origin);
                    if (t == 2) {
                        PhysicsBody* rope = world.createBody(BodyKind::Dynamic, {origin.x, origin.y - 100});
                        rope->addBox(-2, 0, 4, 100, 0, {0, 0, 0, 0.01, 0.0001}, {0, 0, 0, 0});
                        world.pin(*rope, {0, 0}, {origin.x, origin.y - 100});
                        world.join(*b, b->worldToLocal(origin), *rope, {0, 100});
                    }
                    things.push_back(b);
                }
            }
        ghost = world.createBody(BodyKind::Kinematic, {300, 300}, 4);
        ghost->addCircle(0, 0, 30, PhysicsMaterial::standard(), ghostly, true);
        world.onSensing(1, 4, [](PhysicsBody&, PhysicsBody&) {});
        for (int i = 0; i < 200; ++i)
            world.step(0.025, 4, 4);
    }
};

void BM_StepFullBuilding(benchmark::State& state) {
    Building b;
    double push = 1;
    for (auto _ : state) {
        push = -push;
        for (gw::PhysicsBody* t : b.things)
            t->applyImpulse({push * t->mass(), 0});
        b.world.step(0.025, 4, 4);
    }
    state.counters["bodies"] = static_cast<double>(b.world.bodies().size());
}
BENCHMARK(BM_StepFullBuilding)->Unit(benchmark::kMicrosecond);

void BM_CircleQuery(benchmark::State& state) {
    Building b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.world.bodiesInCircle({330, 300}, 30));
}
BENCHMARK(BM_CircleQuery)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
