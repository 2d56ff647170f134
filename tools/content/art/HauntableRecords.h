#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/atlas/AtlasPacker.h"

#include <memory>
#include <string>
#include <vector>

class BuildingData;
class KavuClip;

namespace gw {
class AmfHeap;
}

namespace gw::content {

// The hauntable part of a compiled building: each placement's physics group takes its kind's boxes, and each
// kind standing there gets one record (its instances the number of its placements, in order of first
// placement) with its powers, its possessed clip and the centre of its still image. The records live in
// `heap`; the clips are kept in `clips`. Throws naming `file` when a placement's kind is not in the
// catalogue.
void addHauntableRecords(BuildingData& data, AmfHeap& heap, std::vector<std::shared_ptr<KavuClip>>& clips,
                         const std::vector<HauntableKindSpec>& catalogue, const std::string& file);

// Throws naming `file` and the kind unless the kind's possessed clip has the labels every mode plays:
// "still", "move" for a kind that moves, and "haunt<id>" for each of its powers.
void checkHauntedLabels(const KavuClip& clip, const HauntableKindSpec& kind, const std::string& file);

// What the building's atlas of unhaunted images needs for its kinds: "u<id>" for each, baked for the quality
// the building draws them at (StillQuality), and for the hanging kinds "rope"/"base" in each rope colour and
// the possessed "ropeghost"/"baseghost".
std::vector<AtlasImage> hauntableAtlasImages(const BuildingData& data,
                                             const std::vector<HauntableKindSpec>& catalogue, double quality);

} // namespace gw::content
