#pragma once

#include <functional>
#include <string>

namespace gw {

// Opens a web page in the system's browser. Only http and https addresses are passed on, so a setting can
// never make the game start another program or open a local file.
class Browser {
public:
    // Refused addresses and failures log one line and return false.
    static bool open(const std::string& url);
    static bool isWebAddress(const std::string& url);
    // What actually opens the page; tests put their own here. Null restores the system's.
    static void setOpener(std::function<bool(const std::string&)> opener);
};

} // namespace gw
