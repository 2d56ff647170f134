#pragma once

namespace gw {

// How a shape bounces, rubs and weighs. Density is per square design unit and scaled so that a body's mass
// is area × density / 1000: a 100 by 100 wooden box weighs 7, so impulses given in design units
// (mass × units per second) push everyday objects by sensible amounts without being scaled by their mass.
struct PhysicsMaterial {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;
    double rollingFriction = 0.001;

    static PhysicsMaterial standard() { return {}; }
    static PhysicsMaterial wood() { return {0.4, 0.2, 0.38, 0.7, 0.005}; }
    static PhysicsMaterial steel() { return {0.2, 0.57, 0.74, 7.8, 0.001}; }
    static PhysicsMaterial rubber() { return {0.8, 1.0, 1.4, 1.5, 0.02}; }
    static PhysicsMaterial glass() { return {0.4, 0.05, 0.2, 2.6, 0.002}; }
};

} // namespace gw
