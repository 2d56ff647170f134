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

// How a clip's atlas is filled: its library's images under `prefix`, the first ones taken from `leading` (so
// a screen can name a picture by its place in the list), and pictures of their own names besides.
struct ClipAtlas {
    std::string prefix = "i";
    KavuExportOptions options;
    std::vector<RgbaImage> leading;
    std::vector<AtlasImage> named;
    // Applied to each of the library's drawn images (not to `leading` or `named`); none keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
};
std::vector<AssetFile> clipFiles(const std::shared_ptr<vector::MovieClip>& clip, const std::string& stem,
                                 ClipAtlas atlas, int threads = 1);

// The converter's drawing of one object at `scale`, as a still picture.
RgbaImage stillImage(const std::shared_ptr<vector::DisplayObject>& object, double scale = 1);

} // namespace gw::content
