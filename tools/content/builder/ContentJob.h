#pragma once

#include "content/atlas/AtlasPacker.h"

#include <functional>
#include <string>
#include <vector>

namespace gw::content {

struct JobContext {
    std::string sourceDir;
    // Threads the job may use of its own (an atlas encodes its variants in parallel).
    int threads = 1;
};

// One piece of content: the files it makes and the source files and folders, relative to the source tree,
// whose bytes decide them. A job that cannot make its content throws; its message is reported.
struct ContentJob {
    std::string name;
    std::vector<std::string> sources;
    std::function<std::vector<AssetFile>(const JobContext&)> make;
};

} // namespace gw::content
