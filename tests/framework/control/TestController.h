#pragma once

#include "framework/control/AbstractController.h"

// A controller shaped like the game's: buttons, one analogue axis, and controls with simple roles.
class TestController : public AbstractController {
public:
    ControllerFeature left, right, up, moveX{false}, possess, next, back, hiscores;

    TestController() {
        setFeatures({{"left", &left},
                     {"right", &right},
                     {"up", &up},
                     {"moveX", &moveX},
                     {"possess", &possess},
                     {"next", &next},
                     {"back", &back},
                     {"hiscores", &hiscores}});
        possess.simpleType = "next";
        next.simpleType = "next";
        back.simpleType = "back";
    }

    // One frame of 1/60 s at the given time.
    void endFrame(double time = 0) { reset(1.0 / 60.0, time); }
};
