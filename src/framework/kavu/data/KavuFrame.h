#pragma once

#include "framework/kavu/data/KavuLayer.h"
#include "platform/bytes/AmfRecord.h"

#include <vector>

// One frame of a timeline: its layers in drawing order, bottom first.
class KavuFrame {
public:
    std::vector<KavuLayer*> layers;
    int layersNum = 0;

    static void amfMembers(gw::AmfMembers<KavuFrame>& m) {
        m.field("layers", &KavuFrame::layers, gw::AMF_FIXED);
        m.field("layersNum", &KavuFrame::layersNum);
    }

    bool operator==(const KavuFrame& o) const;
};
