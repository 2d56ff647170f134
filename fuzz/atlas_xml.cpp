// Atlas descriptions: any text gives regions with positive, finite sizes or nothing.
#include "platform/display/TextureAtlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto regions =
        gw::TextureAtlas::parseXml(std::string_view(reinterpret_cast<const char*>(data), size), 0.5);
    if (!regions) return 0;
    for (const auto& r : *regions)
        if (!(r.region.width > 0) || !std::isfinite(r.region.width) || r.name.empty()) __builtin_trap();
    return 0;
}
