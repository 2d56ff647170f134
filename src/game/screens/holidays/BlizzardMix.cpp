/*
 * Eases the snow and wind values towards one of three sets of targets each frame, and moves the
 * sprite flakes at a given speed.
 */
#include "game/screens/holidays/BlizzardMix.h"

namespace {

struct Targets {
    double rate, speed, thickness, wind;
};
constexpr Targets OUTDOORS = {0.005, 0.3, 0.6, 0.9};
// Indoors, with the light snow kept, and once the filtered snow dies away.
constexpr Targets INDOORS = {0.02, 0.1, 0.1, 0.01};
constexpr Targets DYING_AWAY = {0.01, 0.1, 0, 0.01};
constexpr double INSIDE_STEP = 0.1;

// Each layer's step per frame at speed 1/4; the farther layers go slower and slant differently.
constexpr BlizzardMix::Offset LAYER_STEPS[] = {{2, 2}, {1.1458, 2.06547}, {2.0674, 1.03475}};
constexpr double DRIFT_FACTOR = 4;

double towards(double value, double target, double rate) {
    // From a speed of 0.2 the first frame outdoors gives 0.2 + 0.1 × 0.005 = 0.2005.
    return value + (target - value) * rate;
}

} // namespace

bool BlizzardMix::step(bool outdoors, bool filtered, double filterThickness) {
    Targets t = OUTDOORS;
    bool restart = false;
    if (!outdoors) {
        insideCount += INSIDE_STEP;
        t = INDOORS;
        // At a tenth a frame, the count passes 180 after about 1800 frames indoors, added up over
        // separate visits.
        if (filtered && insideCount > DIE_AWAY_COUNT) {
            t = DYING_AWAY;
            if (filterThickness < GONE_THICKNESS) {
                restart = true;
                // With the count back at 0 the indoor targets apply again from the next frame, so
                // the thickness climbs back towards 0.1.
                insideCount = 0;
            }
        }
    }
    speed = towards(speed, t.speed, t.rate);
    thickness = towards(thickness, t.thickness, t.rate);
    wind = towards(wind, t.wind, t.rate);
    return restart;
}

void BlizzardMix::drift(Layers& layers, double speed) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Offset& o = layers[i];
        o.x += LAYER_STEPS[i].x * speed * DRIFT_FACTOR;
        o.y += LAYER_STEPS[i].y * speed * DRIFT_FACTOR;
        // One subtraction is enough while a step stays under 250; at speed 0.3 the longest is
        // about 2.5.
        if (o.x > SNOW_SPACING) o.x -= SNOW_SPACING;
        if (o.y > SNOW_SPACING) o.y -= SNOW_SPACING;
    }
}
