/*
 * Turns raw input into a dead-zoned value plus press and release marks for the frame. setValue
 * records changes as they arrive, and game code reads or consumes the marks. The controller's
 * reset calls update before clearChanged, so the timers still see a change.
 */
#include "framework/control/ControllerFeature.h"

#include "framework/control/AbstractController.h"

namespace {
// With threshold 0.2, a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a raw 0.2 gives 0.
double throughDeadZone(double raw, double threshold) {
    if (raw > threshold) return (raw - threshold) / (1 - threshold);
    if (raw < -threshold) return (raw + threshold) / (1 - threshold);
    return 0;
}
} // namespace

ControllerFeature::ControllerFeature(bool button) : button(button) {}

double ControllerFeature::value() const {
    double v = throughDeadZone(_raw, threshold);
    return reverse ? -v : v;
}

bool ControllerFeature::onAt(double raw) const {
    double v = throughDeadZone(raw, threshold);
    // The rescaled value is held to the threshold again, so at 0.2 a control is on only above raw
    // 0.36, or below -0.36 when reversed.
    return (reverse ? -v : v) > threshold;
}

void ControllerFeature::setValue(double raw) {
    if (_ignoring) {
        if (onAt(raw)) return;
        _ignoring = false;
        _raw = raw;
        return;
    }
    if (raw == _raw) return;
    _raw = raw;
    changed = true;
    if (onAt(raw)) _wentOn = true;
}

bool ControllerFeature::on() const {
    return onAt(_raw);
}
bool ControllerFeature::justOn() const {
    return changed && (_wentOn || on());
}
bool ControllerFeature::justOff() const {
    return changed && !on();
}

void ControllerFeature::update(double timeDiff, double time) {
    timeSinceChange += timeDiff;
    // A change consumed earlier in the frame is not seen here, so timeSinceChange runs on from the
    // one before.
    if (!changed) return;
    timeSincePreviousChange = timeSinceChange;
    timeSinceChange = 0;
    timeOfChange = time;
}

void ControllerFeature::reset() {
    setValue(0);
}

void ControllerFeature::clearChanged() {
    changed = false;
    _wentOn = false;
}

void ControllerFeature::ignoreUntilReleased() {
    clearChanged();
    if (!on()) return;
    _raw = 0;
    _ignoring = true;
}

void ControllerFeature::consume(bool resetValue) {
    // The raw value stays unless asked otherwise, so a held control still reads on but no longer
    // just on.
    clearChanged();
    if (resetValue) _raw = 0;
}

bool ControllerFeature::consumeJustOn(bool consumeController) {
    if (!justOn()) return false;
    // By default one press also uses up the pending changes of the controller's other controls.
    if (consumeController && controller) {
        controller->consumeController();
    } else {
        consume();
    }
    return true;
}

bool ControllerFeature::consumeJustOff(bool consumeController) {
    if (!justOff()) return false;
    if (consumeController && controller) {
        controller->consumeController();
    } else {
        consume();
    }
    return true;
}

void ControllerFeature::setToBinary(ControllerFeature& target, double threshold, bool greaterThan) const {
    double v = value();
    if (v == 0) return;
    if (greaterThan) {
        target.setValue(v > threshold ? 1 : 0);
    } else {
        target.setValue(v >= threshold ? 0 : 1);
    }
}
