#pragma once

#include "framework/kavu/data/KavuLayer.h"
#include "framework/kavu/data/KavuTimeline.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/ClassAliases.h"

#include <string>
#include <vector>

// A library of timelines and the paths of their referencable elements; the root object of a clip file.
// One clip is shared, never copied, by every player of it. A decoded clip's records live in the heap that the
// clip's shared pointer keeps; a clip built in code keeps its records wherever its builder does.
class KavuClip {
public:
    static constexpr const char* ALIAS_CLIP = "com.quendle.kavu.data.KavuClip";
    static constexpr const char* ALIAS_LAYER = "com.quendle.kavu.data.KavuLayer";
    static constexpr const char* ALIAS_FRAME = "com.quendle.kavu.data.KavuFrame";
    static constexpr const char* ALIAS_IMAGE = "com.quendle.kavu.data.KavuImage";
    static constexpr const char* ALIAS_TIMELINE = "com.quendle.kavu.data.KavuTimeline";
    static constexpr const char* ALIAS_STRING = gw::RuntimeAliases::STRING;
    // The runtime's own types, under the names every clip and building data file uses for them.
    static constexpr const char* ALIAS_MATRIX = gw::RuntimeAliases::MATRIX;
    static constexpr const char* ALIAS_DICTIONARY = gw::RuntimeAliases::DICTIONARY;
    static constexpr const char* ALIAS_VECTOR_STRING = gw::RuntimeAliases::VECTOR_STRING;

    std::vector<KavuTimeline*> timelineLibrary;
    std::vector<std::string> pathLibrary;
    KavuLayer* root = nullptr;
    gw::Matrix originalTransform;
    int maxRef = -1;
    // -1 until the first player computes it (clip files always hold -1).
    int maxNonRef = -1;

    GW_RECORD(KavuClip, timelineLibrary, pathLibrary, root, originalTransform, maxRef, maxNonRef)

    // Field by field through the whole graph, empty slots included.
    bool operator==(const KavuClip& o) const;
};
