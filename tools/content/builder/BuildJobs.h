#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::content {

// The job count of the build that runs this process: the "-j" of the ninja among its ancestors, or the one
// that make hands down in MAKEFLAGS; none when neither gives one.
std::optional<int> buildJobCount();

// The parts of it: the jobs in make's MAKEFLAGS, and in a ninja command line.
std::optional<int> jobsInMakeflags(std::string_view makeflags);
std::optional<int> jobsInNinjaCommand(const std::vector<std::string>& argv);

} // namespace gw::content
