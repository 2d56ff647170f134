#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One line to the log (stderr). Lines follow the form "[Class.method] what happened".
void logLine(std::string_view line);
// A line of working detail (progress, what a converter meets on its way): written to the log only once
// showDebugLines(true) asked for it, as the content builder's --verbose does. A LogCapture sees it always.
void debugLine(std::string_view line);
void showDebugLines(bool show);

// Collects every log line written while it lives (tests read the start-up order from it).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    friend void logLine(std::string_view);
    friend void debugLine(std::string_view);
};

} // namespace gw
