/*
 * Gives the settings of a tutorial step and works out which step follows or precedes it, from the
 * buttons or from the player's own doing. No state is kept here: the caller holds the current step
 * and hands in what the player has done.
 */
#include "game/screens/TutorialSteps.h"

#include <cstddef>

using L = TutorialSteps::Leave;
using S = TutorialSteps::Switch;

const std::array<TutorialSteps::Row, 15> TutorialSteps::ROWS = {{
    {L::Yes, S::Off, 12, S::Off, S::Off, 2, 1},
    {L::Yes, S::Off, 12, S::Off, S::Off, 1, 1},
    {L::Yes, S::Off, 12, S::Off, S::Off, 1, 1},
    {L::Yes, S::Off, 12, S::Off, S::Off, 1, 1},
    {L::No, S::On, 12, S::Off, S::On, 1, 2},
    {L::No, S::On, 12, S::Off, S::On, 1, 2},
    {L::No, S::On, 12, S::Off, S::On, 1, 2},
    {L::No, S::On, 40, S::Off, S::On, 2, 2},
    {L::TouchOnly, S::On, 40, S::Off, S::On, 2, 2},
    {L::Yes, S::Off, 40, S::Off, S::On, 2, 3},
    {L::No, S::Off, 40, S::Off, S::On, 1, 3},
    {L::No, S::Off, 40, S::Off, S::On, 1, 3},
    {L::No, S::Off, 40, S::On, S::On, 1, 3},
    {L::No, S::Off, 40, S::On, S::On, 1, 3},
    {L::Yes, S::Unchanged, -1, S::Unchanged, S::Unchanged, 0, 3},
}};

const TutorialSteps::Row& TutorialSteps::row(int step) {
    // Steps count from 1 and the array from 0: step 5 reads index 4, and a step of 99 is clamped
    // to 15 and reads index 14.
    return ROWS[static_cast<size_t>(clamp(step) - 1)];
}

int TutorialSteps::next(int step, const Doing& d) {
    step = clamp(step);
    switch (step) {
    case 5:
        return d.possessing ? 6 : 5;
    case 8:
        return d.firstPowerUsed ? 9 : 8;
    case LAST:
        return LAST;
    default:
        return step + 1;
    }
}

int TutorialSteps::back(int step, const Doing& d) {
    step = clamp(step);
    switch (step) {
    case 1:
    case 8:
    case 10:
    case LAST:
        return step;
    case 9:
        // Step 8 forbids leaving the object, so it can be returned to only while one is possessed.
        return d.possessing ? 8 : 9;
    default:
        return step - 1;
    }
}

int TutorialSteps::onItsOwn(int step, const Doing& d) {
    step = clamp(step);
    if (step == 5 && d.possessing) return 6;
    if (step == 8 && d.firstPowerUsed) return 9;
    // With touch controls, letting go of the object ends step 9; otherwise only next leads on.
    if (step == 9 && d.touchControls && !d.possessing) return 10;
    return step;
}

double TutorialSteps::buttonsY(int buttons) {
    return buttons == 1 ? 210 : buttons == 2 ? 90 : 150;
}
