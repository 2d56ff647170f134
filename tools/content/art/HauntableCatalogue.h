#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw::content {

// One haunt power of a kind, as content/hauntables/ gives it.
struct HauntablePowerSpec {
    int id = 1;        // 1 to 3: which "haunt<id>" animation plays; unique within its kind
    std::string name;  // the power's frame label on the HUD
    std::string anim;  // how the drawn object acts it out (HauntableArt)
    std::string sound; // "sfx/hauntables/<sound>.mp3"; empty for silence
    int delay = 0;     // sixtieths of a second from the use to the sound
    double level = 0;  // atmosphere needed
    double strength = 0;
    double volume = 0;
    int length = 30; // frames of its animation
};

struct HauntableBox {
    double x = 0, y = 0, w = 0, h = 0, r = 0;
};

// One kind of hauntable object: what the building compiler writes into a building's records for it and what
// its art is drawn from.
struct HauntableKindSpec {
    int id = 0;
    std::string name;
    std::string family; // the drawn family (seat, lamp, ...), from the file
    std::string style;  // the shape within the family
    double width = 0, height = 0;
    uint32_t colour = 0, trim = 0;
    int moveType = 0; // 0 none, 1 side, 2 float, 3 swing, 4 hang
    double moveStrength = 0;
    std::string moveSound;
    bool solid = true;
    uint32_t ropeColour = 0;
    double stillCentreX = 0, stillCentreY = 0; // the group's origin from the still image's top-left corner
    std::vector<HauntableBox> boxes;           // in the group's frame
    std::vector<HauntablePowerSpec> powers;

    // Hanging and swinging kinds have their origin at the top of the object, standing ones at its foot.
    bool anchoredAtTop() const { return stillCentreY < height / 2; }
};

// Every kind of content/hauntables/*.json and <mode>/*.json, in id order. Throws std::runtime_error naming
// the file and the entry when a file cannot be read or an entry is not sound: ids outside 1..499 or given
// twice, a move type outside 0..4, no physics box or a box that is not a real rectangle, more than three
// powers, a power id outside 1..3 or given twice within its kind, a power too short to play, a level outside
// 0..100.
std::vector<HauntableKindSpec> loadHauntableCatalogue(const std::string& sourceDir);

// The same checks over one file's text; `file` names it in the messages.
std::vector<HauntableKindSpec> parseHauntableFile(const std::string& text, const std::string& file);

// The kind of that id, or none.
std::optional<HauntableKindSpec> findHauntableKind(const std::vector<HauntableKindSpec>& kinds, int id);

constexpr const char* HAUNTABLE_CATALOGUE_DIR = "content/hauntables";
// The main town's kinds are 1 to this; the tutorial's is among them.
constexpr int HAUNTABLE_KINDS = 142;
// The first and last kind of each mode's buildings: the main town's, the holiday store's, the retro
// mansion's, then the train's.
struct HauntableKindRange {
    int first, last;
};
constexpr HauntableKindRange HAUNTABLE_KIND_RANGES[] = {
    {1, HAUNTABLE_KINDS}, {200, 253}, {300, 392}, {400, 481}};

} // namespace gw::content
