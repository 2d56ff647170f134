/*
 * Builds the ending's results sheet as a one-frame film with a building name, rows of counts, an
 * atmosphere bar, the time and a rank. No result is filled in here. The parts get child names such
 * as "scared", "bar" and "rank", by which the holder of the film can reach them. Later children
 * are drawn over earlier ones, so the panel goes in first and the bar after its track.
 */
#include "content/art/ShellArt.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

std::shared_ptr<MovieClip> endingFilm() {
    auto film = clip(1);
    film->add(panel(460, 600, pal::DUSK, pal::NIGHT), "sheet").at(0, 0);
    // One frame per building in the order of NAMES, so frame 3 reads "The Theatre"; the list and
    // the clip's four frames must stay the same length.
    auto building = clip(4);
    static const char* const NAMES[] = {"The Museum", "The Hospital", "The Theatre", "The Ship"};
    for (int f = 1; f <= 4; ++f)
        building->add(label(NAMES[f - 1], 30, pal::GHOST), "name" + std::to_string(f)).frame(f);
    film->add(building, "building").at(0, -240);

    auto row = [&](const std::string& what, const std::string& base, int digits, double y) {
        film->add(label(what, 18, pal::TEXT_DIM, false), base + "Text").at(-120, y);
        addDigits(*film, base, digits, 10, y, 20);
    };
    row("Scared off", "scared", 2, -180);
    row("Killed", "killed", 2, -145);
    row("Jumped", "jumped", 2, -110);
    film->add(label("Atmosphere", 18, pal::TEXT_DIM, false), "barText").at(-120, -70);
    auto track = shape();
    // Starting 2 units before the bar's origin and 164 wide, the track leaves 2 units free at
    // either end of the full 160 bar.
    track->roundRect(-2, -10, 164, 20, 8).fill(pal::NIGHT).stroke(pal::OUTLINE, 2.5);
    film->add(track, "barTrack").at(10, -70);
    // The bar is drawn from its left end, so its horizontal scale fills the track from there.
    auto bar = shape();
    bar->rect(0, -7, 160, 14).fill(Paint::linear(0, 0, 160, 0, {{0, pal::GHOST_SHADE}, {1, pal::LAVENDER}}));
    film->add(bar, "bar").at(10, -70);
    film->add(label("Time", 18, pal::TEXT_DIM, false), "timeText").at(-120, -30);
    addDigits(*film, "mins", 3, -10, -30, 20);
    film->add(label(":", 20, pal::MOON), "colon").at(43, -30);
    addDigits(*film, "secs", 2, 56, -30, 20);
    film->add(label(".", 20, pal::MOON), "dot").at(88, -26);
    addDigits(*film, "ms", 3, 102, -30, 20);
    film->add(label("Haunts", 18, pal::TEXT_DIM, false), "spookText").at(-120, 10);
    addDigits(*film, "spook", 3, -10, 10, 20);
    film->add(label("of", 16, pal::TEXT_DIM, false), "ofText").at(60, 10);
    addDigits(*film, "outof", 3, 86, 10, 20);
    film->add(label("Rank", 22, pal::TEXT_DIM), "rankText").at(0, 80);
    film->add(rank(52), "rank").at(0, 160);
    return film;
}

} // namespace gw::content
