/*
 * Returns a recycled image state to its defaults when the pool hands it out, and gives the
 * renderer's corner loops indexed access to the four optional corners.
 */
#include "framework/kavu/player/KavuPlayerImageState.h"

void KavuPlayerImageState::resetForUse() {
    next = prev = nullptr;
    resetCommon();
    quadMod = false;
    quadCorner0.reset();
    quadCorner1.reset();
    quadCorner2.reset();
    quadCorner3.reset();
    quadScaleX = 0;
    quadScaleY = 0;
}

const std::optional<gw::Point>& KavuPlayerImageState::quadCorner(int k) const {
    switch (k) {
    case 0:
        return quadCorner0;
    case 1:
        return quadCorner1;
    case 2:
        return quadCorner2;
    default:
        return quadCorner3;
    }
}
