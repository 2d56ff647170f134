#pragma once

#include "framework/kavu/data/KavuLayer.h"
#include "framework/kavu/data/KavuTimeline.h"

#include <memory>
#include <string>
#include <vector>

// A library of timelines and the paths of their referencable elements; the root object of a clip file.
// One clip is shared, never copied, by every player of it.
class KavuClip {
public:
    static constexpr const char* ALIAS_CLIP = "com.quendle.kavu.data.KavuClip";
    static constexpr const char* ALIAS_LAYER = "com.quendle.kavu.data.KavuLayer";
    static constexpr const char* ALIAS_FRAME = "com.quendle.kavu.data.KavuFrame";
    static constexpr const char* ALIAS_IMAGE = "com.quendle.kavu.data.KavuImage";
    static constexpr const char* ALIAS_TIMELINE = "com.quendle.kavu.data.KavuTimeline";
    static constexpr const char* ALIAS_STRING = "String";
    // The runtime's own types, as every clip and building data file names them.
    static constexpr const char* ALIAS_MATRIX = "gw.geom.Matrix";
    static constexpr const char* ALIAS_DICTIONARY = "gw.utils.Dictionary";
    static constexpr const char* ALIAS_VECTOR_STRING = "gw.Vector.<String>";

    std::vector<std::shared_ptr<KavuTimeline>> timelineLibrary;
    std::vector<std::string> pathLibrary;
    std::shared_ptr<KavuLayer> root;
    gw::Matrix originalTransform;
    int maxRef = -1;
    // -1 until the first player computes it (clip files always hold -1).
    int maxNonRef = -1;

    bool operator==(const KavuClip& o) const;
};
