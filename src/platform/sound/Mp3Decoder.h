#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// MP3 bytes to samples at the file's own rate, with libmpg123. Bytes before the first frame (a tag or junk)
// are skipped, and the encoder's delay and padding, when the file tells them, are cut, so the samples are
// exactly what was encoded. Safe to call from any thread.
class Mp3Decoder {
public:
    struct Pcm {
        std::vector<float> samples; // interleaved, -1 to 1
        int channels = 0;
        long rate = 0;
    };

    // None, with the reason in `error`, for bytes that hold no MP3 audio.
    static std::optional<Pcm> decode(const uint8_t* data, std::size_t size, std::string& error);
};

} // namespace gw
