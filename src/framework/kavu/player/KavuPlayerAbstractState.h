#pragma once

#include "platform/display/Matrix.h"

#include <optional>

// What both kinds of element state share: the element's ids, the owner's drawing overrides and the placement
// of the last render.
class KavuPlayerAbstractState {
public:
    int libraryID = 0;
    int pathID = 0;
    std::optional<gw::Matrix> transform;
    bool visible = true;
    // Set by every rebuild that reaches the state; the sweep of an update drops states without it.
    bool isActive = false;
    gw::Matrix matrix;
    gw::Matrix scratchMatrix;

protected:
    void resetCommon() {
        isActive = true;
        visible = true;
        transform.reset();
    }
};
