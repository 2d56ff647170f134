/*
 * Writes log lines to stderr and copies them to each living LogCapture. One mutex guards the list
 * of captures and the lines inside them, so worker threads may log while a test reads.
 */
#include "platform/runtime/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace gw {

namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

// Lines come from worker threads too (the save writer): one at a time, whole.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool>& debugShown() {
    static std::atomic<bool> shown{false};
    return shown;
}
} // namespace

void logLine(std::string_view line) {
    std::lock_guard<std::mutex> lock(logMutex());
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    for (auto* c : captures())
        c->_lines.emplace_back(line);
}

void debugLine(std::string_view line) {
    // logLine takes the mutex itself and the mutex is not recursive, so this call has to come
    // before the lock below.
    if (debugShown()) {
        logLine(line);
        return;
    }
    std::lock_guard<std::mutex> lock(logMutex());
    for (auto* c : captures())
        c->_lines.emplace_back(line);
}

void showDebugLines(bool show) {
    debugShown() = show;
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    std::erase(captures(), this);
}

// Returns a copy made under the lock; a reference could be read while another thread appends a
// line.
std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return _lines;
}

bool LogCapture::contains(std::string_view text) const {
    std::lock_guard<std::mutex> lock(logMutex());
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace gw
