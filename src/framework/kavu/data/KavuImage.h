#pragma once

#include "platform/bytes/AmfRecord.h"
#include "platform/display/Geometry.h"
#include "platform/display/RgbaImage.h"

// One entry of the converter's image library. It never travels in a clip file: the library is saved as
// numbered picture files that go into the atlases, so its bitmaps and bounds are no members of the record.
class KavuImage {
public:
    int libraryID = 0;
    // The element as first drawn at its quality and the export scale; equal raw bitmaps mean the same image.
    gw::RgbaImage raw;
    // What goes into the library: raw, or a redrawing at the maximum scale.
    gw::RgbaImage image;
    double quality = 1;
    gw::Rectangle bounds;
    double maxScaleX = 0;
    double maxScaleY = 0;
    bool angleOptimised = false;

    GW_RECORD(KavuImage, libraryID, quality, maxScaleX, maxScaleY, angleOptimised)
};
