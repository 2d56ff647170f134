/*
 * Builds the tutorial film, in which frame number and step number are the same. For each of the 14
 * steps tutorialFilm adds a panel and its wrapped text on that one frame, then the two buttons,
 * which change rows, and the key pictures beside the words. Frame 15 has no panel, text or key
 * picture, only the buttons.
 */
#include "content/art/ShellArt.h"

#include "content/art/KeyIcons.h"
#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <sstream>

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

// Step n shows entry n - 1. The size is fixed at 14: a missing entry would be a null pointer, from
// which wrap's string argument cannot be made. Moving a line also means moving the key pictures'
// frames below.
const char* const TUTORIAL_LINES[14] = {
    "Welcome to Murkholm, little ghost. This is your very first haunt.",
    "Float around the room with the movement controls.",
    "The people of Murkholm have no idea you are here. Let's change that.",
    "Ghosts scare people by possessing the things around them.",
    "Float over to the armchair and press possess to slip inside it.",
    "Well done! From inside, you can make the armchair do spooky things.",
    "The more frightened a room feels, the more your powers can do.",
    "The room is tense enough now. Use your first power to make the armchair rear up.",
    "Splendid! Now leave the armchair and float free again.",
    "Every building in town is full of things to possess.",
    "Scare everyone out of a building to empty it.",
    "Other ghosts are trapped in the town. Find them and they will help you.",
    "The top of the screen shows how many people are left in each building.",
    "That is all you need. Off you go, and give Murkholm a fright!",
};

namespace {

// Breaks a line into rows of about `width` characters for the panel.
std::string wrap(const std::string& line, size_t width) {
    std::istringstream words(line);
    std::string word, out, row;
    while (words >> word) {
        // The 1 stands for the space between. At width 40 the first tutorial line breaks after
        // "This", at 39 characters, since "is" would make 42. The check for an empty row lets a
        // word longer than the width have a row to itself, uncut.
        if (!row.empty() && row.size() + 1 + word.size() > width) {
            out += (out.empty() ? "" : "\n") + row;
            row.clear();
        }
        row += (row.empty() ? "" : " ") + word;
    }
    // The last row is still waiting when the words run out. A line without words gives an empty
    // string.
    return out + (out.empty() ? "" : "\n") + row;
}

// A step button: frame 1 usable, frame 2 greyed; its "inner" is what the click areas cover.
std::shared_ptr<MovieClip> stepButton(const std::string& word) {
    // The inner clip has two frames of its own, so its back can change colour independently of the
    // greying on the outer clip.
    auto inner = clip(2);
    for (int g = 1; g <= 2; ++g) {
        auto s = shape();
        s->roundRect(-50, -25, 100, 50, 12).fill(g == 1 ? pal::VIOLET : 0x6a58c8).stroke(pal::OUTLINE, 3);
        inner->add(s, "back" + std::to_string(g)).frame(g);
    }
    inner->add(label(word, 18, pal::TEXT), "word").at(10, 0);
    auto c = clip(2);
    c->add(inner, "inner");
    c->add(keyGlyph(), "key").at(-30, 0).scale(0.45);
    auto cover = shape();
    cover->roundRect(-52, -27, 104, 54, 13).fill(pal::NIGHT, 0.7);
    // Added last and 2 larger on each side, so it dims the key glyph and the outline too.
    c->add(cover, "greyed").frame(2);
    return c;
}

} // namespace

std::shared_ptr<MovieClip> tutorialFilm() {
    const double PANEL_Y = -162;
    auto film = clip(15);
    for (int step = 1; step <= 14; ++step) {
        // Below the HUD's top bar, which the last steps show.
        film->add(panel(560, 110, pal::DUSK, pal::NIGHT), "panel" + std::to_string(step))
            .at(-5, PANEL_Y)
            .frame(step);
        film->add(label(wrap(TUTORIAL_LINES[step - 1], 40), 20, pal::TEXT, false),
                  "line" + std::to_string(step))
            .at(-5, PANEL_Y)
            .frame(step);
    }
    // The buttons sit in row 1 on steps 1 to 4, row 2 on 5 to 9 and row 3 from 10.
    auto placeRow = [](Placement p, double x) { p.at(x, 235).keyAt(5).at(x, 115).keyAt(10).at(x, 175); };
    // Neither button is given a range of frames, so both stay to the end of the film.
    placeRow(film->add(stepButton("Back"), "backBtn"), -155);
    placeRow(film->add(stepButton("Next"), "nextBtn"), 135);
    // Lies exactly on the Back button's place in row 1, and therefore ends at frame 4, before the
    // button moves.
    film->add(infoBackSlot(), "infoBack").at(-155, 235).frames(1, 4);
    // The keys a step talks of, at the panel's left beside its words.
    film->add(arrowKeysClip(), "movement").at(-245, PANEL_Y + 8).frames(2, 4).scale(0.42);
    film->add(keyGlyph(), "possessKey").at(-245, PANEL_Y).frames(5, 7).scale(0.7);
    film->add(keyGlyph(), "ringKey").at(-245, PANEL_Y).frames(8, 8).scale(0.7);
    film->add(keyGlyph(), "leaveKey").at(-245, PANEL_Y).frames(9, 9).scale(0.7);
    return film;
}

} // namespace gw::content
