#include "game/screens/holidays/BlizzardMix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The holiday storm's mixing, frame by frame: snow, wind and music indoors and outdoors, with the filtered
// snow and with the sprite snow of weaker devices.
namespace {

struct Frames {
    bool outdoors;
    int count;
};

TEST(BlizzardMix, EachValueMovesItsShareTowardsItsTarget) {
    struct Case {
        const char* what;
        std::vector<Frames> frames;
        bool filtered;
        double speed, thickness, wind, insideCount;
    };
    // From a new level's values: speed and thickness 0.2, the wind at 0.01, no time indoors.
    const Case CASES[] = {
        // 0.5 % of the way to 0.3, 0.6 and 0.9.
        {"one frame outdoors", {{true, 1}}, true, 0.2005, 0.202, 0.01445, 0},
        // 2 % of the way to 0.1, 0.1 and 0.01.
        {"one frame indoors", {{false, 1}}, true, 0.198, 0.198, 0.01, 0.1},
        {"one frame indoors, sprite snow", {{false, 1}}, false, 0.198, 0.198, 0.01, 0.1},
        {"long outdoors",
         {{true, 3000}},
         true,
         0.3 - 0.1 * std::pow(0.995, 3000),
         0.6 - 0.4 * std::pow(0.995, 3000),
         0.9 - 0.89 * std::pow(0.995, 3000),
         0},
        // The count keeps what was spent indoors before.
        {"in, out and in again", {{false, 10}, {true, 10}, {false, 10}}, true, 0, 0, 0, 2},
        // Past 1800 frames indoors the filtered snow dies away at 1 % a frame; the sprite snow holds near
        // 0.1.
        {"1801 frames indoors", {{false, 1801}}, true, 0, 0.1 * 0.99, 0.01, 180.1},
        {"1801 frames indoors, sprite snow", {{false, 1801}}, false, 0, 0.1, 0.01, 180.1},
        {"5000 frames indoors, sprite snow", {{false, 5000}}, false, 0, 0.1, 0.01, 500},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        BlizzardMix mix;
        for (const Frames& f : c.frames)
            for (int i = 0; i < f.count; ++i)
                mix.step(f.outdoors, c.filtered, mix.thickness);
        if (c.speed != 0) EXPECT_NEAR(mix.speed, c.speed, 1e-9);
        if (c.thickness != 0) EXPECT_NEAR(mix.thickness, c.thickness, 1e-3);
        if (c.wind != 0) {
            EXPECT_NEAR(mix.wind, c.wind, 1e-9);
            EXPECT_DOUBLE_EQ(mix.music(), 1 - mix.wind);
        }
        EXPECT_NEAR(mix.insideCount, c.insideCount, 1e-6);
    }
}

// Indoors the music climbs towards 0.99 at 2 % of the way a frame, and 1 % once the filtered snow dies away.
TEST(BlizzardMix, TheMusicComesBackIndoorsAndFallsOutdoors) {
    BlizzardMix mix;
    for (int i = 0; i < 600; ++i)
        mix.step(true, true, mix.thickness);
    const double outdoors = mix.music();
    EXPECT_LT(outdoors, 0.6);
    mix.step(false, true, mix.thickness);
    EXPECT_NEAR(mix.music(), outdoors + (0.99 - outdoors) * 0.02, 1e-12);
    mix.insideCount = 500;
    const double before = mix.music();
    mix.step(false, true, 1);
    EXPECT_NEAR(mix.music(), before + (0.99 - before) * 0.01, 1e-12);
}

// Once the filtered snow is as good as gone indoors, its clock starts again and the count with it; the light
// indoor snow then comes back.
TEST(BlizzardMix, TheFilteredSnowDiesAwayThenStartsAgain) {
    BlizzardMix mix;
    int frames = 0, restarts = 0, firstRestart = 0;
    while (frames < 4000) {
        ++frames;
        // The filter has what the last frame gave it.
        const double filterThickness = mix.thickness;
        if (mix.step(false, true, filterThickness)) {
            ++restarts;
            if (!firstRestart) firstRestart = frames;
            EXPECT_EQ(mix.insideCount, 0);
            EXPECT_LT(filterThickness, BlizzardMix::GONE_THICKNESS);
        }
    }
    EXPECT_GT(firstRestart, 1800);
    EXPECT_GE(restarts, 1);
    BlizzardMix sprites;
    for (int i = 0; i < 4000; ++i)
        EXPECT_FALSE(sprites.step(false, false, 0));
}

TEST(BlizzardMix, TheSpriteSnowDriftsWithoutASeam) {
    struct Case {
        double speed;
        int frames;
        BlizzardMix::Layers expected;
    };
    const Case CASES[] = {
        // At speed 1/4 each layer moves by its own step a frame.
        {0.25, 1, {{{2, 2}, {1.1458, 2.06547}, {2.0674, 1.03475}}}},
        // 125 frames bring layer 1 to 250 exactly, which is not yet past the spacing; the next passes it.
        {0.25, 125, {{{250, 250}, {143.225, 258.18375 - 250}, {258.425 - 250, 129.34375}}}},
        {0.25, 126, {{{2, 2}, {144.3708, 260.24922 - 250}, {260.4924 - 250, 130.3785}}}},
        {0, 100, {{{0, 0}, {0, 0}, {0, 0}}}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.frames);
        BlizzardMix::Layers layers{};
        for (int i = 0; i < c.frames; ++i)
            BlizzardMix::drift(layers, c.speed);
        for (size_t i = 0; i < layers.size(); ++i) {
            EXPECT_NEAR(layers[i].x, c.expected[i].x, 1e-6) << i;
            EXPECT_NEAR(layers[i].y, c.expected[i].y, 1e-6) << i;
        }
    }
    EXPECT_DOUBLE_EQ(BlizzardMix::layerAlpha(0.2), 0.5);
    EXPECT_DOUBLE_EQ(BlizzardMix::layerAlpha(0), 0.1);
}

} // namespace
