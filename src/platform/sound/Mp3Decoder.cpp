/*
 * Decodes a whole MP3 held in memory into interleaved float samples by driving libmpg123 through a
 * pair of read and seek callbacks. decode() starts the library once per process, opens a handle
 * restricted to 32-bit float output, then reads in chunks until the stream ends, changes format or
 * breaks off. Each call has its own handle and read cursor; only the library start is shared
 * between threads.
 */
#include "platform/sound/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/types.h>

namespace gw {

namespace {

// Read cursor over bytes the caller owns. `at` stays within 0 to size, so size - at in readMemory
// cannot wrap around.
struct Memory {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// A short count near the end is normal: with size 10 and at 8, a request for 4 bytes gives 2, and
// the next gives 0, which means end of data.
ssize_t readMemory(void* handle, void* buffer, size_t bytes) {
    auto& m = *static_cast<Memory*>(handle);
    const std::size_t n = std::min(bytes, m.size - m.at);
    std::memcpy(buffer, m.data + m.at, n);
    m.at += n;
    return static_cast<ssize_t>(n);
}

// SEEK_SET keeps base at 0. A target equal to size is valid; one outside the data returns -1 and
// leaves the cursor alone, as when a 100-byte input is asked for 128 bytes before its end.
off_t seekMemory(void* handle, off_t offset, int whence) {
    auto& m = *static_cast<Memory*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<off_t>(m.at);
    if (whence == SEEK_END) base = static_cast<off_t>(m.size);
    const off_t to = base + offset;
    if (to < 0 || to > static_cast<off_t>(m.size)) return -1;
    m.at = static_cast<std::size_t>(to);
    return to;
}

bool initLibrary() {
    static std::once_flag once;
    static bool ok = false;
    // Threads that arrive during the first call wait here, so `ok` is written before it is read. A
    // failed start is remembered, not retried.
    std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
    return ok;
}

struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

} // namespace

std::optional<Mp3Decoder::Pcm> Mp3Decoder::decode(const uint8_t* data, std::size_t size, std::string& error) {
    if (!data || size == 0) {
        error = "no data";
        return std::nullopt;
    }
    if (!initLibrary()) {
        error = "the MP3 decoder does not start";
        return std::nullopt;
    }
    int rc = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> mh(mpg123_new(nullptr, &rc));
    if (!mh) {
        error = mpg123_plain_strerror(rc);
        return std::nullopt;
    }
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Junk or a tag of any size may come before the first frame.
    mpg123_param(mh.get(), MPG123_RESYNC_LIMIT, -1, 0);
    // Clears the accepted formats so that only float remains, at each rate the library supports;
    // the read loop appends no other encoding.
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    // The handle keeps a pointer to this local, and no cleanup callback is given because the bytes
    // stay the caller's.
    Memory memory{data, size};
    if (mpg123_replace_reader_handle(mh.get(), readMemory, seekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh.get(), &memory) != MPG123_OK) {
        error = mpg123_strerror(mh.get());
        return std::nullopt;
    }

    Pcm pcm;
    int encoding = 0;
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        std::size_t got = 0;
        rc = mpg123_read(mh.get(), buffer.data(), buffer.size(), &got);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            mpg123_getformat(mh.get(), &rate, &channels, &encoding);
            // A stream that changes its format midway keeps what came in the first one.
            if (pcm.rate != 0 && (rate != pcm.rate || channels != pcm.channels)) break;
            pcm.rate = rate;
            pcm.channels = channels;
            // The frame count is known up front when the file has a header that tells it.
            const off_t frames = mpg123_length(mh.get());
            if (frames > 0 && channels > 0 && frames < (off_t(1) << 31))
                pcm.samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        }
        // Samples can arrive together with an end or error code, so they are appended before rc is
        // judged.
        if (got > 0 && encoding == MPG123_ENC_FLOAT_32) {
            const std::size_t n = got / sizeof(float);
            const std::size_t was = pcm.samples.size();
            pcm.samples.resize(was + n);
            std::memcpy(pcm.samples.data() + was, buffer.data(), n * sizeof(float));
        }
        if (rc == MPG123_DONE) break;
        if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) {
            // A damaged end: what was decoded before it still plays.
            if (pcm.samples.empty()) {
                error = mpg123_strerror(mh.get());
                return std::nullopt;
            }
            break;
        }
    }
    // Also keeps the division below from dividing by zero.
    if (pcm.channels <= 0 || pcm.rate <= 0 || pcm.samples.empty()) {
        error = "no MP3 audio in the data";
        return std::nullopt;
    }
    // Drops an incomplete last frame: 7 stereo samples become 6.
    pcm.samples.resize(pcm.samples.size() / static_cast<std::size_t>(pcm.channels) *
                       static_cast<std::size_t>(pcm.channels));
    return pcm;
}

} // namespace gw
