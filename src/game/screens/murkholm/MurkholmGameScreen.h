#pragma once

#include "game/screens/PausableScreen.h"
#include "platform/display/Quad.h"

// The main town's level: five buildings side by side with the clock tower as the hub.
class MurkholmGameScreen : public PausableScreen {
public:
    MurkholmGameScreen();

    void addToDisplay(bool addToTop = true) override;
    void onResize() override;

private:
    gw::Quad _sky;
};
