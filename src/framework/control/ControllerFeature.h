#pragma once

#include <limits>
#include <string>

class AbstractController;

// One named control. Input managers write its raw value between frames; game code reads it through the dead
// zone during the frame, and the controller's reset closes the frame.
class ControllerFeature {
public:
    explicit ControllerFeature(bool button = true);
    virtual ~ControllerFeature() = default;

    std::string name;
    double threshold = 0.2;
    bool reverse = false;
    bool changed = false;
    double timeSinceChange = 0;
    double timeSincePreviousChange = std::numeric_limits<double>::max();
    double timeOfChange = 0;
    AbstractController* controller = nullptr;
    std::string simpleType; // "next", "back" or empty
    bool button;

    // The raw value through the dead zone, rescaled so that it has no jump at the zone's edges.
    double value() const;
    void setValue(double raw);
    double rawValue() const { return _raw; }

    bool on() const;
    // A press that came and went between two frames still reads as just on (and just off) in the next one,
    // so readers that act on a press never miss a quick tap.
    bool justOn() const;
    bool justOff() const;

    void update(double timeDiff, double time);
    void reset();
    void consume(bool resetValue = false);
    bool consumeJustOn(bool consumeController = true);
    bool consumeJustOff(bool consumeController = true);
    void setToBinary(ControllerFeature& target, double threshold, bool greaterThan) const;

    // Clears the change mark; used by the controller's reset.
    void clearChanged();
    // Lets go of a held control with no change: it reads off, stays off while what drives it is still held
    // (or repeats), and its release is no change either. Only a new press counts again. For presses that
    // belong to a screen that is over.
    void ignoreUntilReleased();

private:
    bool onAt(double raw) const;

    double _raw = 0;
    bool _wentOn = false;   // the value was on at some write since the change mark was last cleared
    bool _ignoring = false; // let go while held: writes are dropped until one is off
};
