// Compressed ".atf" textures: a header that passes must describe exactly the bytes that follow it.
#include "platform/display/AtfFormat.h"
#include "platform/display/Texture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto header = gw::atf::readHeader(data, size);
    if (header && gw::atf::fileBytes(*header) > size) __builtin_trap();
    if (header && header->width * header->height <= 256 * 256)
        gw::atf::decodeLevel(data, size, header->mipLevels - 1);
    gw::ConcreteTexture::fromAtf(std::vector<uint8_t>(data, data + size));
    return 0;
}
