#pragma once

#include <array>
#include <cstddef>

// How the holiday level's storm follows the ghost: out in the street the snow thickens and drives faster, the
// wind's loop swells and the music falls back; in the store the snow thins, the wind drops and the music
// comes back. Each value moves a share of the way to its target every frame. Kept apart from the screen so
// the mixing can be followed frame by frame without a window.
struct BlizzardMix {
    // The snow's clock rate and amount.
    double speed = 0.2;
    double thickness = 0.2;
    // Grows by a tenth for each frame the ghost spends in the store; it is never lowered outdoors.
    double insideCount = 0;
    // The wind loop's volume modifier; the music's is one minus it.
    double wind = 0.01;

    // The indoor count past which the filtered snow dies away altogether, and the thickness below which it
    // counts as gone.
    static constexpr double DIE_AWAY_COUNT = 180;
    static constexpr double GONE_THICKNESS = 0.01;

    // One frame. `filtered`: the snow is the filter's, whose thickness the previous frame gave it is
    // `filterThickness`. True when the filter's clock is to start again.
    bool step(bool outdoors, bool filtered, double filterThickness);
    double music() const { return 1 - wind; }

    // The sprite snow of weaker devices: three layers of flakes drawn 250 apart, each at its offset.
    static constexpr double SNOW_SPACING = 250;
    struct Offset {
        double x = 0, y = 0;
    };
    using Layers = std::array<Offset, 3>;
    // Moves each layer by its own step times speed × 4, wrapping at the spacing so the pattern has no seam.
    static void drift(Layers& layers, double speed);
    // The layers' alpha at a thickness.
    static double layerAlpha(double thickness) { return 2 * thickness + 0.1; }
};
