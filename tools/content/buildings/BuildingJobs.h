#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/builder/ContentJob.h"
#include "content/buildings/BuildingLayout.h"

#include <string>
#include <vector>

namespace gw::content {

// The jobs of the buildings: one per layout in content/buildings (its data file and its atlases), the sky,
// ground and street signs, and the door sounds.
std::vector<ContentJob> buildingJobs(const std::vector<std::string>& clipTooling);

// The buildings whose layouts ship, as content/buildings/<name>.json.
inline const char* const BUILDING_NAMES[] = {"museum",   "hospital", "clock",   "theatre", "ship",
                                             "tutorial", "store",    "mansion", "train"};

// Every file of one building from its layout, its placed hauntables taking their records, boxes and still
// images from `catalogue`.
std::vector<AssetFile> buildingFiles(const BuildingLayout& layout,
                                     const std::vector<HauntableKindSpec>& catalogue, int threads = 1);

} // namespace gw::content
