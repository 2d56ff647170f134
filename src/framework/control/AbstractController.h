#pragma once

#include "framework/control/ControllerFeature.h"

#include <string>
#include <utility>
#include <vector>

// The named controls of one player. A subclass declares each control as a member and registers them, in
// order, with setFeatures in its constructor; reset closes every frame.
class AbstractController {
public:
    AbstractController() = default;
    virtual ~AbstractController() = default;
    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;

    bool enabled = true;
    bool used = false;

    const std::vector<ControllerFeature*>& features() const { return _features; }

    void reset(double timeDiff, double time);
    void consumeController();
    // Every control: what changed is consumed and what is held is let go until released.
    void ignoreUntilReleased();
    bool noOtherFeatures(const ControllerFeature& feature, double timeout = 0.1) const;

protected:
    // Each entry is a member's name and the member.
    void setFeatures(const std::vector<std::pair<std::string, ControllerFeature*>>& members);

private:
    std::vector<ControllerFeature*> _features;
};
