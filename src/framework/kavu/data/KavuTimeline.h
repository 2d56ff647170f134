#pragma once

#include "framework/kavu/data/KavuFrame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One timeline of a clip. Frame n lives in slot n; slot 0 and every frame that was not exported are empty.
class KavuTimeline {
public:
    std::vector<std::shared_ptr<KavuFrame>> frames;
    int framesNum = 1;
    std::map<std::string, int, std::less<>> frameLabels;
    int maxImages = 0;

    bool operator==(const KavuTimeline& o) const;
};
