#pragma once

#include "platform/runtime/Files.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Writes one save file on a thread of its own, so a save costs the frame only the encoding of its bytes. It
// keeps only the latest save handed over: one still waiting when another comes is dropped for it, since each
// save holds the whole file. A write that fails is logged once for the stretch of failures, and the next save
// tries again. Every save the writer finished is on disk whole (the runtime's atomic write), whatever happens
// to the process after.
class SaveWriter {
public:
    // Replaces the file with the bytes, whole or not at all; false, with the reason, when it could not.
    using Write = std::function<bool(const gw::Bytes& data, std::string& error)>;

    // Writes with the runtime's atomic write.
    explicit SaveWriter(std::filesystem::path file);
    SaveWriter(std::filesystem::path file, Write write);
    // Finishes the save that waits, if any, and stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    const std::filesystem::path& file() const { return _file; }
    // Hands over the bytes of the whole file; returns the save's number (1 for the first).
    uint64_t submit(gw::Bytes data);
    // Returns once every save handed over so far has been written or has failed.
    void flush();
    // The number of the last save written whole; 0 before the first.
    uint64_t lastWritten() const { return _lastWritten.load(); }

private:
    void run();

    std::filesystem::path _file;
    Write _write;
    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::optional<gw::Bytes> _pending;
    uint64_t _submitted = 0, _pendingNumber = 0;
    bool _writing = false, _stopping = false, _failing = false;
    std::atomic<uint64_t> _lastWritten{0};
    std::thread _thread; // started by the first save
};
