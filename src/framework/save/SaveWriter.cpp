/*
 * Writes files on a background thread that has one waiting place for the newest bytes. submit
 * fills _pending and wakes run, which takes the bytes out, writes them without the lock and then
 * signals _idle for flush. _mutex guards the waiting bytes, their numbers, _writing and _stopping,
 * while _failing is used by the thread alone.
 */
#include "framework/save/SaveWriter.h"

#include "platform/runtime/Log.h"

namespace fs = std::filesystem;

SaveWriter::SaveWriter(fs::path file)
    : SaveWriter(file, [file](const gw::Bytes& data, std::string& error) {
          return gw::Files::writeAtomic(file, data, &error);
      }) {}

SaveWriter::SaveWriter(fs::path file, Write write) : _file(std::move(file)), _write(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

uint64_t SaveWriter::submit(gw::Bytes data) {
    std::lock_guard<std::mutex> lock(_mutex);
    // If saves 2 and 3 arrive while 1 is being written, 2 is replaced and lastWritten goes from 1
    // to 3.
    _pending = std::move(data);
    _pendingNumber = ++_submitted;
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    _wake.notify_one();
    return _pendingNumber;
}

void SaveWriter::flush() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return !_pending && !_writing; });
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _pending || _stopping; });
        // A writer that stops writes what still waits first.
        if (!_pending) return;
        gw::Bytes data = std::move(*_pending);
        _pending.reset();
        const uint64_t number = _pendingNumber;
        // Set before the lock is released; otherwise flush would find nothing pending and return
        // during the write.
        _writing = true;
        lock.unlock();

        std::string error;
        if (_write(data, error)) {
            // Stored before _writing is cleared, so lastWritten is up to date once flush returns.
            _lastWritten = number;
            _failing = false;
        } else if (!_failing) {
            _failing = true;
            gw::logLine("[SaveWriter.write] " + _file.string() + " not saved (" + error +
                        "); the next save tries again");
        }

        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}
