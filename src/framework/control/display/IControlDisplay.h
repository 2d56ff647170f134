#pragma once

#include <string>

class ControllerFeature;

// A display that keeps icon children in step with the hub's current icon map. The player is whatever the
// implementation draws with (an animation player for the clip display); the hub only ever calls update.
class IControlDisplay {
public:
    virtual ~IControlDisplay() = default;

    virtual void update(bool force = false) = 0;
    virtual void add(void* player, const std::string& path, ControllerFeature* feature) = 0;
    virtual void change(void* player, const std::string& path, ControllerFeature* feature) = 0;
    virtual void remove(void* player, const std::string& path, ControllerFeature* feature) = 0;
    virtual void clear() = 0;
};
