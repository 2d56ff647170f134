#pragma once

#include "content/builder/ContentJob.h"

#include <string>
#include <vector>

namespace gw::content {

// The films, pictures, menu sounds and tutorial lines of the title, options, credits, tutorial, ending and
// final screens.
std::vector<ContentJob> shellJobs(const std::vector<std::string>& clipTooling);

} // namespace gw::content
