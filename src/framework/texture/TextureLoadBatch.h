#pragma once

#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Loads atlases one after another, 20 ms apart. It calls back once all were tried, with whether all loaded.
class TextureLoadBatch {
public:
    TextureLoadBatch(std::vector<std::string> names, std::function<void(bool)> onLoaded, bool forcedAsync);
    void start();
    void cancel();

private:
    void step();
    void onOne(bool ok);

    std::vector<std::string> _names;
    std::function<void(bool)> _onLoaded;
    bool _forcedAsync;
    size_t _next = 0;
    bool _allLoaded = true;
    gw::TimerHandle _timer;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
