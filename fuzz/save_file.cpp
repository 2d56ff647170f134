// Feeds outside bytes to the save file's reader and writes back what it read.
#include "framework/save/FileSaveMethod.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (auto slots = FileSaveMethod::decodeSlots(bytes, nullptr)) {
        auto again = FileSaveMethod::decodeSlots(FileSaveMethod::encodeSlots(*slots), nullptr);
        if (!again || again->size() != slots->size()) __builtin_trap();
    }
    return 0;
}
