#pragma once

#include "content/atlas/AtlasPacker.h"
#include "platform/display/RgbaImage.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// A mode's ghost faces: root frames 1 to the highest of `types`, the frame of each type showing that ghost's
// "head" with SPEED_FRAMES speed stages (1 slowest), whose "face" rests at frame 1 and moans from frame 2 to
// the ghost's moan length. Each head is drawn with its top toward the direction of flight and its tail
// leaving from below.
std::shared_ptr<vector::MovieClip> ghostHeadsClip(const std::vector<int>& types);
constexpr int SPEED_FRAMES = 11;

// One ghost's head at rest as a single-frame picture, about 60 units wide around the origin, for the menus
// and the HUD.
std::shared_ptr<vector::MovieClip> ghostPortrait(int type);

// The TAIL_IMAGES pictures a tail is chained from, root first: round puffs TAIL_SIDE wide that grow paler and
// more transparent toward the tip.
std::vector<RgbaImage> ghostTailImages();
constexpr int TAIL_IMAGES = 30;
constexpr int TAIL_SIDE = 84;

// The train's steam puffs, the TAIL_IMAGES textures a puff runs through from its first to its last:
// STEAM_PUFF_SIDE square, a small dense cloud that billows out and thins away to nothing.
std::vector<RgbaImage> steamPuffImages();
constexpr int STEAM_PUFF_SIDE = 96;

// The ghosts of one mode and the atlas they share with that mode's townspeople.
struct GhostSet {
    std::string clipStem;  // the faces' clip, "<stem>.amf"
    std::string atlasStem; // the people-and-ghosts atlas
    std::vector<int> types;
    // What every picture of the atlas goes through once drawn (the people's too); none keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
    // The "t" images: the tail's links, or the train's steam puffs.
    std::vector<RgbaImage> (*trailImages)() = ghostTailImages;
};
// The main town's fifteen ghosts, the holiday store's girl and the train's steam-puff ghost, whose head
// has its cloud of steam behind it as the child "back".
const GhostSet& townGhosts();
const GhostSet& holidaysGhosts();
// The retro mansion's original ghost, in the mode's coarse blocks, whose atlas takes the main town's people.
const GhostSet& retroGhosts();
const GhostSet& trainGhosts();

// The set's clip file and its atlas with the face images "g0", "g1"... and the "t" images "t0" to "t29". The
// people's images and clip file, which share the atlas, come in as `shared` and go out with it.
std::vector<AssetFile> ghostFiles(const GhostSet& set, int threads, std::vector<AtlasImage> sharedImages = {},
                                  std::vector<AssetFile> sharedFiles = {});

} // namespace gw::content
