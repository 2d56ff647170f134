// 200 players of one nested clip, each frame stepped by the clock and rendered into their batches: the cost
// of a crowded level. Reports the time per frame and, as "per_element", per element drawn or stepped.
#include "../tests/framework/kavu/KavuTestAtlas.h"
#include "../tests/framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Clock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PLAYERS = 200;
constexpr int LIMBS = 4;
constexpr int PARTS = 3;

// A figure: the root (24 frames) holds 4 limbs (8 frames each), each limb 3 parts (4 frames each), each part
// a named image and an unnamed one; the root adds two images of its own. 1 + 4 × (1 + 3 × 3) + 2 = 43
// elements.
std::shared_ptr<KavuClip> figure(int& timelines, int& images) {
    // Built from the bottom up, parts, then limbs, then the root, because child() is given the
    // number of a timeline that already exists.
    TestClip c;
    std::vector<int> limbs;
    for (int l = 0; l < LIMBS; ++l) {
        std::string limb = "limb" + std::to_string(l);
        int limbTimeline = -1;
        std::vector<int> parts;
        for (int p = 0; p < PARTS; ++p) {
            std::string part = limb + ".part" + std::to_string(p);
            int t = c.timeline(4);
            c.image(t, {1, 2, 3, 4}, part + ".skin", p % 4, TestClip::translate(p, l), 4, 4);
            c.image(t, {1, 2, 3, 4}, part + ".instance" + std::to_string(p), (p + 1) % 4);
            parts.push_back(t);
        }
        limbTimeline = c.timeline(8);
        for (int p = 0; p < PARTS; ++p) {
            c.child(limbTimeline, {1, 2, 3, 4, 5, 6, 7, 8}, limb + ".part" + std::to_string(p), parts[p],
                    TestClip::scale(1.5, 1.5, 10 * p, 5));
        }
        limbs.push_back(limbTimeline);
    }
    int root = c.timeline(24);
    // Frame numbers start at 1, so this holds 1 to 24.
    std::vector<int> all(24);
    for (int f = 0; f < 24; ++f) {
        all[f] = f + 1;
    }
    for (int l = 0; l < LIMBS; ++l) {
        for (int f : all) {
            // One call per frame, since the limb's offset changes with f: limb 2 is at (40, 5) in
            // frame 5. The root therefore has a new placement for its limbs on each frame.
            c.child(root, {f}, "limb" + std::to_string(l), limbs[l], TestClip::translate(20 * l, f));
        }
    }
    for (int f : all) {
        c.image(root, {f}, "shadow", 3);
        c.image(root, {f}, "instance0", 0);
    }
    // Worked out from the constants and not counted from the clip: 1 + 4 * (1 + 3) = 17 timelines
    // and 4 * 3 * 2 + 2 = 26 images, 43 in all. A change to the calls above has to be carried over
    // here, or per_element comes out wrong.
    timelines = 1 + LIMBS * (1 + PARTS);
    images = LIMBS * PARTS * 2 + 2;
    return c.build(root);
}

void crowd(benchmark::State& state, bool everyFrame) {
    KavuTestAtlas atlas;
    // The controller and the clocks are static state shared by both benchmarks, so they are put
    // back to a known start before any player is created.
    KavuPlayerController::reset();
    gw::Clock::useManual(true);
    FrameTime::reset();
    int timelines = 0, images = 0;
    auto clip = figure(timelines, images);
    std::vector<std::unique_ptr<KavuPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        auto p = std::make_unique<KavuPlayer>(clip, KavuTestAtlas::NAME, "i");
        p->onlyRenderWhenDirty = !everyFrame;
        // Spreads the players over the root's 24 frames, so they do not all change together:
        // player 30 starts at frame 7. The rates set for "limb1" below range from 15 to 44 in the
        // same spirit.
        p->gotoAndPlay(i % 24 + 1, "", true);
        p->setFramerate(15 + i % 30, "limb1");
        players.push_back(std::move(p));
    }
    for (auto _ : state) {
        // Each iteration is one sixtieth of a second of game time, however long it really takes.
        // The clock moves first, then the frame time, then the controller, and the players render
        // last so that they show the new state.
        gw::Clock::advance(1000.0 / 60);
        FrameTime::update();
        KavuPlayerController::timeStep();
        for (auto& p : players) {
            p->render();
        }
        benchmark::DoNotOptimize(players.back()->graphic->numQuads());
    }
    size_t quads = 0;
    for (auto& p : players) {
        quads += p->graphic->numQuads();
    }
    // 200 players of 43 elements make 8600 per frame; a frame of 860 µs would be reported as 100
    // ns per element.
    double elements = static_cast<double>(PLAYERS) * (timelines + images);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["per_element"] =
        benchmark::Counter(elements * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The players are destroyed before the controller is reset, and the clock returns to real time
    // so that the manual one does not outlast this run.
    players.clear();
    KavuPlayerController::reset();
    gw::Clock::useManual(false);
}

void BM_CrowdRenderedWhenChanged(benchmark::State& state) {
    crowd(state, false);
}
// Clears onlyRenderWhenDirty on the players, so the difference from the benchmark above is what
// that setting saves.
void BM_CrowdRenderedEveryFrame(benchmark::State& state) {
    crowd(state, true);
}

} // namespace

BENCHMARK(BM_CrowdRenderedWhenChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdRenderedEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
