// The clip reader on outside bytes: the first byte says whether the rest is a zlib stream. A clip that
// decodes is also played, so that every index the player follows is known to have been checked.
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (KavuFormatter::registerClasses(), true);
    (void)registered;
    if (size == 0) return 0;
    bool compressed = (data[0] & 1) != 0;
    std::shared_ptr<KavuClip> clip = KavuFormatter::decode(data + 1, size - 1, compressed, nullptr);
    if (!clip) return 0;
    KavuPlayer player(clip);
    player.update(40);
    for (const std::string& path : clip->pathLibrary) {
        player.gotoAndPlay(2, path);
        player.getChildrenNames(path);
        player.gotoAndStopLabel("a", path);
    }
    player.update(100);
    player.update(100);
    player.gotoAndStop(0);
    player.update(0);
    return 0;
}
