// PNG decoding of atlas textures: any bytes give an image or nothing.
#include "platform/display/RgbaImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto img = gw::decodePng(data, size);
    if (img && img->pixels.size() != static_cast<size_t>(img->width) * img->height * 4) __builtin_trap();
    return 0;
}
