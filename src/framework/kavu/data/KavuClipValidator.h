#pragma once

#include <string>

class KavuClip;

// Checks a decoded clip before any player walks it, so that a damaged or hostile file is refused instead of
// crashing, looping or exhausting memory. Every index a player follows is checked here once.
class KavuClipValidator {
public:
    // Nested timelines deeper than this, or frames that reach more elements than this, are refused: real
    // clips stay far below, and a shared timeline placed many times per level could otherwise grow without
    // bound.
    static constexpr int MAX_DEPTH = 200;
    static constexpr double MAX_ELEMENTS = 200000;
    // The state table of non-referencable timelines is as long as their highest id.
    static constexpr int MAX_NON_REF_ID = 1 << 20;

    // Empty when the clip is sound, else what is wrong with it. A clip without timelines and root is the
    // empty clip: sound, and it draws nothing.
    static std::string check(const KavuClip& clip);

    // The largest path id of any layer in any non-empty frame slot of any timeline, referencable or not; 0
    // when no frame holds a layer. The root layer itself is not looked at.
    static int getMaxPathID(const KavuClip& clip);
};
