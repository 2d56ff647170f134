#pragma once

#include "content/atlas/AtlasPacker.h"
#include "framework/kavu/export/KavuExportOptions.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// Converts a vector clip into its clip file "amf/<stem>.amf" and its atlas (images "i0", "i1", ... in library
// order, or under another prefix) under the same stem. Throws when the clip cannot be converted or its images
// packed. The clip records' class aliases must be registered.
std::vector<AssetFile> clipFiles(const std::shared_ptr<vector::MovieClip>& clip, const std::string& stem,
                                 const KavuExportOptions& options = KavuExportOptions(), int threads = 1,
                                 const std::string& prefix = "i");

} // namespace gw::content
