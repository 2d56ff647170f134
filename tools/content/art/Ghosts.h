#pragma once

#include "content/atlas/AtlasPacker.h"
#include "platform/display/RgbaImage.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <vector>

namespace gw::content {

// The main town's ghost faces: one root frame per ghost type 1 to 15, each showing that ghost's "head" with
// SPEED_FRAMES speed stages (1 slowest), whose "face" rests at frame 1 and moans from frame 2 to the ghost's
// moan length. Each head is drawn with its top toward the direction of flight and its tail leaving from
// below.
std::shared_ptr<vector::MovieClip> ghostHeadsClip();
constexpr int GHOST_TYPES = 15;
constexpr int SPEED_FRAMES = 11;

// The TAIL_IMAGES pictures a tail is chained from, root first: round puffs TAIL_SIDE wide that grow paler and
// more transparent toward the tip.
std::vector<RgbaImage> ghostTailImages();
constexpr int TAIL_IMAGES = 30;
constexpr int TAIL_SIDE = 84;

// The clip file "amf/town/ghost/ghost.amf" and the shared atlas "town/peopleghosts/peopleghosts" with the
// face images "g0", "g1"... and the tail images "t0" to "t29". The people's images and clip file, which share
// the atlas, come in as `shared` and go out with it.
std::vector<AssetFile> ghostFiles(int threads, std::vector<AtlasImage> sharedImages = {},
                                  std::vector<AssetFile> sharedFiles = {});

} // namespace gw::content
