#pragma once

#include "framework/kavu/data/KavuImage.h"
#include "framework/kavu/export/KavuExportOptions.h"
#include "platform/vector/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KavuClip;
class KavuLayer;
class KavuTimeline;

namespace gw::vector {
class DisplayObject;
class MovieClip;
class Sprite;
class Surface;
} // namespace gw::vector

// The authoring-time converter: turns a vector movie clip into a clip record and an image library. Parts that
// never change become images, drawn once per distinct look at the largest scale they are shown at; parts that
// animate become timelines that place those images and nested timelines.
class KavuExporter {
public:
    using ImageLibrary = std::vector<KavuImage>;

    // Largest content of an image in pixels, its edges left out.
    static int maxWidth;
    static int maxHeight;
    // Every image with its edges must fit a texture this large, whatever maxWidth and maxHeight say.
    static constexpr int MAX_TEXTURE_SIDE = 2048;
    // Reports images that are almost entirely transparent.
    static bool checkForMasks;
    // When set, each exported clip is first added to it and stays there.
    static std::shared_ptr<gw::vector::Sprite> stage;

    // None when no clip is given or a drawing cannot be made (with one log line). The clip's records live as
    // long as the returned pointer.
    static std::shared_ptr<KavuClip> exportMovieClip(const std::shared_ptr<gw::vector::MovieClip>& movieClip,
                                                     ImageLibrary& imageLibrary,
                                                     const KavuExportOptions* options = nullptr,
                                                     bool checkProcessedTimelines = true);
    // The image layer of one object, without the scaling pass; none for no object or empty bounds.
    static std::shared_ptr<KavuLayer> exportImage(const gw::vector::DisplayObject* sprite,
                                                  ImageLibrary& imageLibrary,
                                                  const KavuExportOptions* options = nullptr);
    // A transparent surface holding the object drawn as the converter draws it; `bounds`, when given, is the
    // rectangle to draw (its own bounds when empty) and receives the rectangle drawn. None when the surface
    // cannot be made.
    static std::optional<gw::vector::Surface> drawGraphic(const gw::vector::DisplayObject& graphic,
                                                          gw::vector::Rect* bounds = nullptr,
                                                          double quality = 1, double scaleX = 1,
                                                          double scaleY = 1, int pngEdge = 0,
                                                          bool trim = false, bool drawFullAlpha = false);
    // The largest path id of any layer in any frame of any timeline; 0 when there is none. The validator
    // holds the one definition, which the player also uses.
    static int getMaxPathID(const KavuClip& clip);

private:
    class Export;
};
