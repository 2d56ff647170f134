#pragma once

#include "game/OruGameMob.h"

// The application class of the Android build: the settings of weaker devices, the Android folders with
// half-size textures, and on a box under a television (no touch screen) the simple two-button controls with
// the remote's icons.
class OruGameMobAnd : public OruGameMob {
public:
    explicit OruGameMobAnd(bool startsFullScreen = true);

protected:
    OruGameMobAnd(const BuildProfile& profile, bool startsFullScreen);

    void setupControls() override;
    void setupAssets() override;
};
