#pragma once

#include "framework/control/AbstractController.h"

// The game's one controller: the named controls that keys, pad buttons, sticks and the remote write, and
// that the ghost, the haunting, the menus and the pause overlay read.
class OruController : public AbstractController {
public:
    // The single instance, made at first use; every binding and reader uses it.
    static OruController& controller();

    // While true the four digital directions steer the ghost and the possessed hauntable; otherwise only
    // the axes do.
    bool directionsDuringGameplay = true;

    ControllerFeature left, right, up, down;
    ControllerFeature moveX{false}, moveY{false};
    ControllerFeature possess, unpossess, action1, action2, action3;
    ControllerFeature next, back, hiscores, options, achievs, pause, quit, cheat;

    // One physical button drives a menu control and back, pause, quit or leave: these hold only once the
    // menu controls have been idle for longer than the guard time, so one press never does two things.
    bool noHiscoresOptionsAchieves() const;
    bool noOptionsAchieves() const;

    static constexpr double GUARD_TIME = 0.3;

protected:
    OruController();
};
