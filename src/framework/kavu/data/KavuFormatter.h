#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KavuClip;

// Reads and writes clip files: one AMF3 value of a clip record graph under the records' class aliases, as a
// single zlib stream unless asked otherwise.
class KavuFormatter {
public:
    // Registers the class aliases of the clip records and of the runtime types they use; later calls change
    // nothing.
    static void registerClasses();

    // The clip of the asset `path`. A missing or damaged file gives the empty clip (which draws nothing) and
    // one log line.
    static std::shared_ptr<KavuClip> getFromAmfFile(const std::string& path, bool compressed = true);
    // The same from bytes in memory; null, with the reason in `error`, when they hold no sound clip.
    static std::shared_ptr<KavuClip> decode(const uint8_t* data, size_t size, bool compressed,
                                            std::string* error);
    // The clip file's bytes; empty when the clip cannot be encoded.
    static std::vector<uint8_t> getAmfFile(const KavuClip& kavuClip, bool compressed = true);
};
