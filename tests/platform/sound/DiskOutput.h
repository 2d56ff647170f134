#pragma once

#include "harness/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// SDL's disk driver writes what the mixer plays to a file in a folder of the test's own, so the test can
// listen to it. Made before the mixer opens; read once the mixer has closed. The driver paces itself as a
// device would, or, asked to, mixes as fast as it can.
class DiskOutput {
public:
    explicit DiskOutput(bool asFastAsItCan = false) : _folder(freshTempFolder("disk")) {
        const char* before = std::getenv("SDL_AUDIODRIVER");
        _previousDriver = before ? before : "dummy";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file().c_str(), 1);
        if (asFastAsItCan) setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~DiskOutput() {
        setenv("SDL_AUDIODRIVER", _previousDriver.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    DiskOutput(const DiskOutput&) = delete;
    DiskOutput& operator=(const DiskOutput&) = delete;

    std::filesystem::path file() const { return _folder / "played.raw"; }

    // The 16-bit stereo samples played, left and right interleaved.
    std::vector<int16_t> samples() const {
        std::ifstream in(file(), std::ios::binary);
        in.seekg(0, std::ios::end);
        std::vector<int16_t> pcm(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())) / 2);
        in.seekg(0);
        in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
        return pcm;
    }

private:
    std::filesystem::path _folder;
    std::string _previousDriver;
};
