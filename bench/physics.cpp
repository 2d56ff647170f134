// One physics step of the fullest shipped building (its hauntables kept awake, every tenth one swinging and
// every tenth hanging), of a made-up building of four full floors, and the ghost's overlap query.
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/BuildingPhysics.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// These sizes give 20 rooms and 80 things. Of the four things in a room, one is pinned in place
// and one hangs on a rope.
constexpr int FLOORS = 4, ROOMS_PER_FLOOR = 5, THINGS_PER_ROOM = 4;
constexpr double ROOM_W = 600, ROOM_H = 400;

// Builds the whole scene in its constructor and lets it settle, so a benchmark that creates one
// starts timing on a world at work rather than on falling furniture. The pointers in things and
// ghost refer to bodies made by world and mean nothing without it.
struct MadeUpBuilding {
    gw::PhysicsWorld world{{0, 500}};
    std::vector<gw::PhysicsBody*> things;
    gw::PhysicsBody* ghost = nullptr;

    MadeUpBuilding() {
        using namespace gw;
        world.setDrag(0.7, 0.3);
        PhysicsFilter solid, room{1, 0, 2, PhysicsFilter::ALL}, ghostly{1, 0, 4, PhysicsFilter::ALL};
        PhysicsBody* walls = world.createBody(BodyKind::Static, {0, 0}, 3);
        // Both loops run to the count inclusive, since n cells need n + 1 dividers: 5 slabs at y 0
        // to 1600 and 6 walls at x 0 to 3000, all on one static body.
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
                    // Thing 3 starts at x + 470 and its wider lower box ends at x + 540, inside
                    // the 600 of the room. The lower box ends at y + 380, so a free thing drops 20
                    // onto the slab at y + 400.
                    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {x + 80 + t * 130, y + 260}, 1);
                    b->addBox(0, 0, 60, 90, 0, PhysicsMaterial::wood(), solid);
                    b->addBox(-10, 80, 80, 40, 0, PhysicsMaterial::wood(), solid);
                    // The corner must be read before the origin moves to the centre of mass. The
                    // joints below attach at this old point, and worldToLocal converts it with the
                    // new origin.
                    Point origin = b->position();
                    b->alignOriginOnCentreOfMass();
                    if (t == 1) world.pin(*b, b->worldToLocal(origin), origin);
                    if (t == 2) {
                        // The rope is a body of its own, 100 long: its top is pinned to the world
                        // and its lower end, local (0, 100), is joined to the thing's old corner.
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
        // The numbers 1 and 4 are those the things and the ghost were created with. The listener
        // has nothing to do.
        world.onSensing(1, 4, [](PhysicsBody&, PhysicsBody&) {});
        // 200 steps of 0.025 make 5 units of simulated time for the things to land and the ropes
        // to settle before anything is measured.
        for (int i = 0; i < 200; ++i)
            world.step(0.025, 4, 4);
    }
};

void BM_StepMadeUpBuilding(benchmark::State& state) {
    MadeUpBuilding b;
    double push = 1;
    for (auto _ : state) {
        // The sign flips on each iteration so that the pushes cancel out and the things stay in
        // place. An impulse equal to the mass changes the speed by 1 whatever the thing weighs.
        push = -push;
        for (gw::PhysicsBody* t : b.things)
            t->applyImpulse({push * t->mass(), 0});
        b.world.step(0.025, 4, 4);
    }
    // The constructor makes 122 bodies: 1 for the walls, 20 rooms, 80 things, 20 ropes and the
    // ghost.
    state.counters["bodies"] = static_cast<double>(b.world.bodies().size());
}
BENCHMARK(BM_StepMadeUpBuilding)->Unit(benchmark::kMicrosecond);

// The world is not stepped here, so each query meets the same settled scene. The circle has the
// ghost's radius, with its centre 30 to the right of the ghost's.
void BM_CircleQuery(benchmark::State& state) {
    MadeUpBuilding b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.world.bodiesInCircle({330, 300}, 30));
}
BENCHMARK(BM_CircleQuery)->Unit(benchmark::kMicrosecond);

// The shipped building with the most hauntable groups, from the asset folder next to this program.
std::shared_ptr<BuildingData> fullestShippedBuilding() {
    namespace fs = std::filesystem;
    // Going up two levels from the resolved executable path makes the result independent of the
    // working folder.
    fs::path dir =
        fs::canonical("/proc/self/exe").parent_path().parent_path() / "app/assets/amf/town/buildings";
    std::shared_ptr<BuildingData> best;
    std::error_code ec;
    // With ec, a missing folder gives an empty range instead of an exception, so the function
    // returns null and the caller skips the benchmark.
    for (auto& e : fs::directory_iterator(dir, ec)) {
        std::ifstream in(e.path() / "buildingData.amf", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto data = BuildingData::read(bytes.data(), bytes.size(), nullptr);
        // The strict comparison keeps the first of equals, and directory order is unspecified, so
        // a tie may be settled differently on another machine.
        if (data && (!best || data->physicsHauntableList.size() > best->physicsHauntableList.size()))
            best = data;
    }
    return best;
}

void BM_StepFullestShippedBuilding(benchmark::State& state) {
    auto data = fullestShippedBuilding();
    if (!data) {
        state.SkipWithError("no shipped building: build the content first");
        return;
    }
    BuildingStats stats;
    Building building(1, "bench", &stats);
    BuildingPhysics physics(data, building);
    // Each Hauntable is given a pointer to its entry here. A deque leaves existing elements where
    // they are when it grows at the end, which a vector would not.
    std::deque<HauntableData> kinds;
    std::vector<std::unique_ptr<Hauntable>> hauntables;
    for (PhysicsGroup* g : data->physicsHauntableList) {
        HauntableData& k = kinds.emplace_back();
        k.hauntableID = g->id;
        k.instances = 1;
        k.isSolid = true;
        int n = static_cast<int>(kinds.size());
        // n counts from 1, so groups 3, 13, 23 swing and 7, 17, 27 hang; of 20 groups, 16 float.
        k.moveType = n % 10 == 3   ? HauntableData::MOVE_SWING
                     : n % 10 == 7 ? HauntableData::MOVE_HANG
                                   : HauntableData::MOVE_FLOAT;
        hauntables.push_back(std::make_unique<Hauntable>(&k, &building, std::vector<Hauntable*>{}));
        physics.addHauntable(*hauntables.back());
    }
    for (int i = 0; i < 100; ++i)
        physics.update();
    double push = 1;
    for (auto _ : state) {
        push = -push;
        for (auto& h : hauntables)
            h->force = {push * h->mass * 0.5, 0};
        physics.update();
    }
    state.counters["hauntables"] = static_cast<double>(hauntables.size());
}
BENCHMARK(BM_StepFullestShippedBuilding)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
