/*
 * Builds the two-frame start film from a StartPage: frame 1 shows the scene with its two picture
 * buttons, frame 2 the instructions over the dimmed scene. startFilm adds the scene first, then
 * the buttons, then what addHowPage brings, so later pieces cover earlier ones. The three
 * functions in the shell namespace draw the parts of a button face that depend on its state.
 */
#include "content/art/ShellArt.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

// A picture button of three frames with its key glyph, drawn about its area's centre.
std::shared_ptr<MovieClip> pictureButton(const StartPage& page, bool play) {
    const StartArea& a = play ? page.play : page.how;
    auto c = clip(3);
    // States count from 1 because each doubles as the frame its face shows on. The key glyph is
    // added after the faces and without a frame, so it stays on top in all three states.
    for (int state = 1; state <= 3; ++state)
        c->add(page.buttonFace(play, state, a.w, a.h), "face" + std::to_string(state)).frame(state);
    const Point key = play ? page.playKey : page.howKey;
    c->add(keyGlyph(), "key").at(key.x, key.y).scale(0.55);
    return c;
}

// Text whose left end sits at the origin, centred on it from top to bottom.
std::shared_ptr<Sprite> leftLabel(const std::string& s, double size, uint32_t colour) {
    auto t = text(s, size, Font::Sans);
    t->fill(colour).outline(pal::OUTLINE, 2);
    Rect b = t->bounds();
    // Moves the measured box so that its left edge and its middle height land on the origin: a box
    // at x -40, y -9 and 18 high moves by 40 and 0. The offset stays on the text, and callers
    // place the holder around it.
    t->setMatrix(vector::Matrix::translation(-b.x, -(b.y + b.height / 2)));
    auto holder = sprite();
    holder->addChild(t);
    return holder;
}

// The how-to-play page: a dimmed scene under a panel of instructions with the back button at its corner.
void addHowPage(MovieClip& film, const StartPage& page) {
    auto dim = shape();
    dim->rect(-800, -600, 1600, 1200).fill(pal::NIGHT, 0.6);
    film.add(dim, "howBlackout").frame(2);
    const double left = -300, top = START_BACK_AREA.y - 30,
                 right = START_BACK_AREA.x + START_BACK_AREA.w + 40;
    // Each line adds 46, so five lines give a height of 370. The last line then sits at 110 + 4 *
    // 46 = 294, and 76 stays free below it whatever the number of lines.
    const double w = right - left, h = 140 + 46 * static_cast<double>(page.howLines.size());
    film.add(panel(w, h, pal::DUSK, pal::NIGHT), "howPanel").at(left + w / 2, top + h / 2).frame(2);
    film.add(label(page.howTitle, 30, pal::GHOST), "howTitle")
        .at(left + w / 2 - 70, START_BACK_AREA.y + START_BACK_AREA.h / 2)
        .frame(2);
    // Lines start at the panel's left; the one that names the controls shows their icon first.
    const std::string mark = "{controls}";
    double y = top + 110;
    for (size_t i = 0; i < page.howLines.size(); ++i, y += 46) {
        // A copy, so that cutting off the mark leaves the page's own text as it was.
        std::string line = page.howLines[i];
        double x = left + 40;
        // Only a mark at the very start counts. With left at -300 the icon goes to -240 and the
        // words move from -260 to -212.
        if (line.starts_with(mark)) {
            film.add(keyGlyph(), "controls").at(x + 20, y).scale(0.7).frame(2);
            line = line.substr(mark.size());
            x += 48;
        }
        film.add(leftLabel(line, 19, pal::TEXT), "howLine" + std::to_string(i + 1)).at(x, y).frame(2);
    }
    film.add(button("Back", START_BACK_AREA.w, START_BACK_AREA.h, true, 16, true), "backBtn")
        .at(START_BACK_AREA.x + START_BACK_AREA.w / 2, START_BACK_AREA.y + START_BACK_AREA.h / 2)
        .frame(2);
}

} // namespace

namespace shell {

// The gradient runs from -h / 2 to h / 2, so h must be the height of a pane centred on the origin.
// States other than 1 and 2 take the darkest pair.
Paint startPaneGlow(int state, double h) {
    const uint32_t top = state == 1 ? 0xf6cf88 : state == 2 ? 0xfff0c0 : 0xe8b060;
    const uint32_t bottom = state == 1 ? 0xd88a40 : state == 2 ? 0xf8b060 : 0xb87030;
    return Paint::linear(0, -h / 2, 0, h / 2, {{0, top}, {1, bottom}});
}

// State 1 gets no rim. For state 2 a face 200 wide gets a rim 210 wide, 5 beyond each side.
void addStartRim(Shape& s, int state, double w, double h, double radius) {
    if (state == 2)
        s.roundRect(-w / 2 - 5, -h / 2 - 5, w + 10, h + 10, radius).stroke(pal::GHOST_GLOW, 4, 0.9);
    if (state == 3) s.roundRect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, radius).stroke(pal::GOLD, 4, 0.9);
}

void addStartName(Sprite& face, bool play, double down) {
    auto name = label(play ? "Play" : "How to play", play ? 20 : 15, pal::TEXT);
    shift(*name, play ? 12 : 14, 61 + down);
    face.addChild(name);
}

} // namespace shell

std::shared_ptr<MovieClip> startFilm(const StartPage& page) {
    auto film = clip(2);
    film->add(page.scene(), "scene");
    for (bool play : {true, false}) {
        // Areas are given by their corner, while the buttons are drawn about their centre, hence
        // the added halves.
        const StartArea& a = play ? page.play : page.how;
        film->add(pictureButton(page, play), play ? "playBtn" : "howBtn")
            .at(a.x + a.w / 2, a.y + a.h / 2)
            .frame(1);
    }
    addHowPage(*film, page);
    film->addLabel(1, "start");
    film->addLabel(2, "how");
    return film;
}

} // namespace gw::content
