#pragma once

#include "framework/audio/AudioList.h"

// The ambient track's loops by id: the holiday blizzard and the train's wheels on the track.
class OruAmbient : public AudioList {
public:
    static constexpr int BLIZZARD = 1;
    static constexpr int TRAINTRACKS = 2;

    OruAmbient();
};
