#pragma once

#include "framework/kavu/data/KavuLayer.h"

#include <memory>
#include <vector>

// One frame of a timeline: its layers in drawing order, bottom first.
class KavuFrame {
public:
    std::vector<std::shared_ptr<KavuLayer>> layers;
    int layersNum = 0;

    bool operator==(const KavuFrame& o) const;
};
