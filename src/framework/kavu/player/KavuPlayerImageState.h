#pragma once

#include "framework/kavu/player/KavuPlayerAbstractState.h"
#include "framework/kavu/player/KavuStatePool.h"
#include "platform/display/Geometry.h"

#include <optional>

// The drawing overrides of one referencable image of a player. Owners write the quad fields directly to cut
// and stretch the picture (bars); the change shows at the next render that draws.
class KavuPlayerImageState : public KavuPlayerAbstractState, public KavuStatePool<KavuPlayerImageState> {
public:
    KavuPlayerImageState* next = nullptr;
    KavuPlayerImageState* prev = nullptr;
    bool quadMod = false;
    // Texture coordinates in the picture's unit square: top-left, top-right, bottom-left, bottom-right.
    std::optional<gw::Point> quadCorner0;
    std::optional<gw::Point> quadCorner1;
    std::optional<gw::Point> quadCorner2;
    std::optional<gw::Point> quadCorner3;
    // 0 means no scaling.
    double quadScaleX = 0;
    double quadScaleY = 0;

    const std::optional<gw::Point>& quadCorner(int k) const;

private:
    friend class KavuStatePool<KavuPlayerImageState>;
    void resetForUse();
    void releaseCallbacks() {}
};
