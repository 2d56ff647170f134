#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/atlas/AtlasPacker.h"
#include "framework/kavu/export/KavuExportOptions.h"
#include "game/town/hauntables/StillQuality.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// The faces of the ghosts of a kind's mode as they peer out of a possessed object, one frame per face frame
// of the mode's roster, centred on the origin and about 40 units wide: the main town's fifteen ghosts, or the
// holiday store's girl alone for kinds 200 to 299.
std::shared_ptr<vector::MovieClip> ghostFacesClip(int kind = 1);
int ghostFaceFrames(int kind);
// What a kind's mode does to its pictures once they are drawn (the retro mansion's coarse blocks); none for a
// mode whose pictures stay as drawn.
void (*hauntedLook(int kind))(RgbaImage&);
constexpr int GHOST_FACE_FRAMES = 15;

// The possessed clip of a kind, in its physics group's frame. The root's frames are a rest pose, "still",
// "move" (for kinds that move) and "haunt<power id>" for each power; each holds its own "inner" animation,
// and every "inner" has its mode's faces as "$face".
std::shared_ptr<vector::MovieClip> hauntedClip(const HauntableKindSpec& kind);

// How a possessed clip is converted: "inner" and its "$face" stay timelines however still they are, because
// the game turns both to their frames (a mode with one ghost has one face).
KavuExportOptions hauntedClipOptions();

// The frames of "inner" under each haunt label: the power's length, and 24 for the looping move.
constexpr int HAUNT_MOVE_FRAMES = 24;

// What a kind's drawing is made from, relative to the source tree: the catalogue, its reader, the family map
// and the families' folder.
std::vector<std::string> hauntableArtSources();

// The atlas of a possessed clip and the prefix of its images.
std::string hauntedAtlasStem(int id); // "town/hauntables/haunt<id>"
constexpr const char* HAUNTED_IMAGE_PREFIX = "h";

// The still drawing at rest, in the group's frame.
std::shared_ptr<vector::DisplayObject> hauntableStillDrawing(const HauntableKindSpec& kind);
// "u<id>": the still drawing rasterised at `scale` (the game draws it at 1 / scale), with the group's origin
// at stillCentre × scale from its top-left corner. The town's buildings draw theirs at StillQuality::TOWN.
AtlasImage hauntableStillImage(const HauntableKindSpec& kind, double scale = 1 / StillQuality::TOWN);

// The six lower-case hexadecimal digits of a rope colour.
std::string ropeSuffix(uint32_t colour);
// "rope<suffix>" (4 by 200 at scale 1, drawn at half size by the game) and "base<suffix>" (the bracket the
// rope hangs from), for a colour or, with `ghost`, the possessed "ropeghost" and "baseghost".
std::vector<AtlasImage> ropeImages(uint32_t colour, bool ghost = false);

} // namespace gw::content
