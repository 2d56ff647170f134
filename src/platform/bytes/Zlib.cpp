/*
 * Packs and unpacks whole buffers in memory with zlib. Compression sizes its output for the worst
 * case up front and trims it afterwards. Inflation cannot know its output size, so it grows the
 * buffer in steps up to a cap, and each failure path ends the zlib state before reporting.
 */
#include "platform/bytes/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace gw {

std::vector<uint8_t> zlibCompress(const uint8_t* data, std::size_t size) {
    z_stream zs{};
    deflateInit(&zs, Z_DEFAULT_COMPRESSION);
    // deflateBound gives the largest possible result, so a single Z_FINISH call has room to
    // complete.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(size)));
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::optional<std::vector<uint8_t>> zlibUncompress(const uint8_t* data, std::size_t size, std::size_t maxSize,
                                                   std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = why;
        return std::nullopt;
    };
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return fail("inflate cannot start");
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));

    // Grow the output as the stream demands, never past the cap: a small hostile stream cannot claim memory.
    std::vector<uint8_t> out;
    // The buffer may reach one byte beyond the cap, which tells a stream of exactly `maxSize`
    // bytes from a longer one. With a cap of 1000 it stops at 1001: 1000 bytes produced pass, 1001
    // fail.
    std::size_t chunk = std::min<std::size_t>(std::max<std::size_t>(size * 4, 4096), maxSize + 1);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.total_out >= out.size()) {
            if (out.size() > maxSize) break;
            out.resize(std::min(out.size() + chunk, maxSize + 1));
            // Steps double up to 64 MiB, so large outputs need few rounds.
            chunk = std::min<std::size_t>(chunk * 2, std::size_t{64} << 20);
        }
        // Set again on each pass, because a resize may have moved the buffer.
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR) {
            std::string why = zs.msg ? zs.msg : "damaged stream";
            inflateEnd(&zs);
            return fail("zlib: " + why);
        }
        // Z_BUF_ERROR alone only means no progress was possible. With the input used up and room
        // still left, the stream is cut short; empty input ends here too.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && zs.avail_out > 0) {
            inflateEnd(&zs);
            return fail("zlib: stream ends early");
        }
    }
    std::size_t produced = zs.total_out;
    inflateEnd(&zs);
    // Reached both by leaving the loop at the cap and by a stream that ended on the one extra
    // byte.
    if (rc != Z_STREAM_END || produced > maxSize)
        return fail("zlib: inflated size over the cap of " + std::to_string(maxSize) + " bytes");
    out.resize(produced);
    return out;
}

} // namespace gw
