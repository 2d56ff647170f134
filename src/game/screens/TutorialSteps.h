#pragma once

#include <array>

// The tutorial's fifteen steps as a table: what each allows and shows, and where next, back and the player's
// own doing lead. The tutorial screen applies a row when its step starts.
class TutorialSteps {
public:
    static constexpr int FIRST = 1, LAST = 15;
    // Leaving a possessed object: allowed, not allowed, allowed only with touch controls, left as it is.
    enum class Leave { Yes, No, TouchOnly, Unchanged };
    // Objects that can be selected and possessed; the other settings of step 15 stay as step 14 left them.
    enum class Switch { On, Off, Unchanged };

    struct Row {
        Leave leave;
        Switch objects;
        double atmosphere; // below 0: unchanged
        Switch top, bottom;
        int backFrame; // 0: unchanged
        int buttons;   // the row of the click areas, 1 to 3
    };
    // What the player has done, as the screen reads it each frame.
    struct Doing {
        bool possessing = false;
        bool firstPowerUsed = false;
        bool touchControls = false;
    };

    static const Row& row(int step);
    static int clamp(int step) { return step < FIRST ? FIRST : step > LAST ? LAST : step; }
    // The step that next and back lead to (the same step when they lead nowhere).
    static int next(int step, const Doing& d);
    static int back(int step, const Doing& d);
    // The step the player's own doing moves on to, or the same step.
    static int onItsOwn(int step, const Doing& d);
    // The y of the button areas of a row, in the film's coordinates.
    static double buttonsY(int buttons);

private:
    static const std::array<Row, 15> ROWS;
};
