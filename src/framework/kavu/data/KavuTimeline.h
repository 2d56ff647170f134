#pragma once

#include "framework/kavu/data/KavuFrame.h"
#include "platform/bytes/AmfRecord.h"

#include <map>
#include <string>
#include <vector>

// One timeline of a clip. Frame n lives in slot n; slot 0 and every frame that was not exported are empty.
class KavuTimeline {
public:
    std::vector<KavuFrame*> frames;
    int framesNum = 1;
    // Each label to the first exported frame that carries it.
    std::map<std::string, int> frameLabels;
    int maxImages = 0;

    static void amfMembers(gw::AmfMembers<KavuTimeline>& m) {
        m.field("frames", &KavuTimeline::frames, gw::AMF_FIXED);
        m.field("framesNum", &KavuTimeline::framesNum);
        m.field("frameLabels", &KavuTimeline::frameLabels);
        m.field("maxImages", &KavuTimeline::maxImages);
    }

    bool operator==(const KavuTimeline& o) const;
};
