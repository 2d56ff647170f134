#pragma once

#include "framework/kavu/data/KavuAmfMatrix.h"
#include "platform/display/Matrix.h"

// One layer of a frame: it places either one image or one nested timeline.
class KavuLayer {
public:
    static constexpr int IMAGE = 1;
    static constexpr int TIMELINE = 2;

    int libraryID = 0;
    int type = 0;
    // Index into the clip's path library when referencable; otherwise a key of the non-referencable elements,
    // which may coincide with a referencable path id without meaning it.
    int pathID = 0;
    bool referencable = true;
    gw::Matrix matrix;
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;

    GW_RECORD(KavuLayer, libraryID, type, pathID, referencable, matrix, pivotX, pivotY, alpha)

    bool operator==(const KavuLayer& o) const;
};
