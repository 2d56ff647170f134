/*
 * Ties registered controls to one controller and acts on them together. It keeps plain pointers,
 * so the controls must outlive their use here. Reading and consuming come during the frame; reset
 * then updates the timers and clears the change marks.
 */
#include "framework/control/AbstractController.h"

void AbstractController::setFeatures(const std::vector<std::pair<std::string, ControllerFeature*>>& members) {
    _features.clear();
    for (auto& [name, feature] : members) {
        feature->controller = this;
        feature->name = name;
        _features.push_back(feature);
    }
}

void AbstractController::reset(double timeDiff, double time) {
    for (auto* f : _features) {
        f->update(timeDiff, time);
        if (f->changed) used = true;
        f->clearChanged();
        // Comes after the clearing, so a held control zeroed here keeps its new change mark and
        // reads just off in the next frame.
        if (!enabled) f->reset();
    }
}

void AbstractController::consumeController() {
    for (auto* f : _features)
        f->consume();
}

void AbstractController::ignoreUntilReleased() {
    for (auto* f : _features)
        f->ignoreUntilReleased();
}

bool AbstractController::noOtherFeatures(const ControllerFeature& feature, double timeout) const {
    for (auto* f : _features) {
        if (f == &feature || !f->button) continue;
        if (f->on() || f->timeSinceChange <= timeout) return false;
    }
    return true;
}
