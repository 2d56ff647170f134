#pragma once

#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Registers atlases in time slices: as many as fit in timeAllowed ms, then the next slice 20 ms later, so
// frames keep running while a screen registers many atlases.
class TextureAddBatch {
public:
    TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                    std::vector<std::vector<std::string>> prefixes, std::vector<double> scales,
                    std::function<void()> onAdded, double timeAllowed);
    void start();
    void cancel();

private:
    void slice();

    std::vector<std::string> _names, _filenames;
    std::vector<std::vector<std::string>> _prefixes;
    std::vector<double> _scales;
    std::function<void()> _onAdded;
    double _timeAllowed;
    size_t _next = 0;
    gw::TimerHandle _timer;
};
