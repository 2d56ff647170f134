#pragma once

#include "framework/assets/FileAssetSource.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Files as the game's source finds them, noting on which thread the bytes of a file with one of the given
// endings are read: whole on the main thread, or through a reader wherever it is called.
class ThreadNotingSource : public FileAssetSource {
public:
    ThreadNotingSource(std::string assetPath, std::string ending)
        : FileAssetSource(std::move(assetPath)), _ending(std::move(ending)) {}
    ByteArrayPtr getByteArray(const std::string& id, gw::Endian endian) override {
        if (id.ends_with(_ending)) note();
        return FileAssetSource::getByteArray(id, endian);
    }
    ByteReader readerOf(const std::string& id) override {
        return [this, read = FileAssetSource::readerOf(id)] {
            note();
            return read();
        };
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    void note() {
        std::lock_guard lock(_mutex);
        _threads.push_back(std::this_thread::get_id());
    }
    std::string _ending;
    std::mutex _mutex;
    std::vector<std::thread::id> _threads;
};
