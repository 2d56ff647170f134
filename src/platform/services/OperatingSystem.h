#pragma once

#include <optional>
#include <string>

namespace gw {

// The description of the operating system that the runtime reports (name and release, e.g. "Linux 6.1.0").
class OperatingSystem {
public:
    static std::string description();
    // Tests pretend to run on another system; an empty value goes back to the real one.
    static void setDescription(std::optional<std::string> description);
    static void reset();
};

} // namespace gw
