#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// What an inflate may produce unless the caller asks for another cap: far above any clip or building file,
// far below what a hostile stream could make the machine allocate.
constexpr std::size_t DEFAULT_INFLATE_CAP = std::size_t{256} << 20;

// zlib format (header and checksum), as clip and building files are stored.
std::vector<uint8_t> zlibCompress(const uint8_t* data, std::size_t size);

// The stream inflated, or none (with the reason in `error`) when it is damaged or truncated, or would inflate
// to more than `maxSize` bytes. Bytes after the end of the stream are ignored.
std::optional<std::vector<uint8_t>> zlibUncompress(const uint8_t* data, std::size_t size,
                                                   std::size_t maxSize = DEFAULT_INFLATE_CAP,
                                                   std::string* error = nullptr);

} // namespace gw
