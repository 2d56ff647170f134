#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <vector>

// One entry of the converter's image library. It never travels in a clip file; the library is saved as numbered
// picture files that go into the atlases.
class KavuImage {
public:
    // A picture as the converter holds it: straight RGBA, row by row.
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;

        bool operator==(const Bitmap&) const = default;
    };

    int libraryID = 0;
    Bitmap raw;
    Bitmap image;
    double quality = 1;
    gw::Rectangle bounds;
    double maxScaleX = 0;
    double maxScaleY = 0;
    bool angleOptimised = false;
};
