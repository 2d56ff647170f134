#pragma once

#include <functional>
#include <limits>
#include <string>

// One click or touch area of a KavuClick set: a rectangle in the player's local space, turned about its
// top-left corner, keyed by the dotted path of the timeline whose frames show its state.
class KavuArea {
public:
    using Callback = std::function<void(const std::string& path)>;

    static constexpr int STATE_OFF = 1;
    static constexpr int STATE_OVER = 2;
    static constexpr int STATE_DOWN = 3;

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    // Radians; positive turns clockwise on screen.
    double r = 0;
    std::string path;
    int pathID = -1;
    int selectionID = 0;
    Callback onClick;
    Callback onDrag;
    bool enabled = true;
    int state = STATE_OFF;
    double distSqrdToCenter = std::numeric_limits<double>::infinity();
    int offFrame = 1;
    int overFrame = 2;
    int downFrame = 3;
    KavuArea* next = nullptr;
    KavuArea* prev = nullptr;
};
