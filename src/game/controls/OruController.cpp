/*
 * Builds the single set of named controls and answers whether the menu controls have been quiet
 * long enough for another action on the same button. The constructor registers the controls by
 * name and groups some of them under the two simple types, "next" and "back".
 */
#include "game/controls/OruController.h"

#include <initializer_list>

namespace {
bool idle(std::initializer_list<const ControllerFeature*> features) {
    // One control that is on, or changed 0.3 or less ago, is enough to fail: 0.25 still blocks,
    // 0.31 passes.
    for (const ControllerFeature* f : features)
        if (f->on() || f->timeSinceChange <= OruController::GUARD_TIME) return false;
    return true;
}
} // namespace

OruController& OruController::controller() {
    static OruController instance;
    return instance;
}

OruController::OruController() {
    // This order is the order the per-frame reset visits them in.
    setFeatures({{"left", &left},
                 {"right", &right},
                 {"up", &up},
                 {"down", &down},
                 {"moveX", &moveX},
                 {"moveY", &moveY},
                 {"possess", &possess},
                 {"unpossess", &unpossess},
                 {"action1", &action1},
                 {"action2", &action2},
                 {"action3", &action3},
                 {"next", &next},
                 {"back", &back},
                 {"hiscores", &hiscores},
                 {"options", &options},
                 {"achievs", &achievs},
                 {"cheat", &cheat},
                 {"pause", &pause},
                 {"quit", &quit}});
    // Controls of one group share a simple type: these five all count as "next".
    for (ControllerFeature* f : {&possess, &action1, &action2, &action3, &next})
        f->simpleType = "next";
    for (ControllerFeature* f : {&unpossess, &back, &pause, &quit})
        f->simpleType = "back";
}

bool OruController::noHiscoresOptionsAchieves() const {
    return idle({&hiscores, &options, &achievs});
}

// Leaves the high-score control out, so a press of it does not block the caller.
bool OruController::noOptionsAchieves() const {
    return idle({&options, &achievs});
}
