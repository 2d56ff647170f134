#pragma once

#include "content/builder/ContentJob.h"

#include <string>
#include <vector>

namespace gw::content {

// The level's content: the music pieces, the scare stings, the iris atlas, the vignette film and the main
// town's HUD. `clipTooling` is what every converted clip is made with.
std::vector<ContentJob> levelJobs(const std::vector<std::string>& clipTooling);

} // namespace gw::content
