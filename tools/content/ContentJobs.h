#pragma once

#include "content/builder/ContentJob.h"

#include <vector>

namespace gw::content {

// Every piece of content the game ships.
std::vector<ContentJob> contentJobs();

} // namespace gw::content
