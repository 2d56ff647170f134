#pragma once

#include "platform/display/RgbaImage.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/StaticText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The menu films of the game shell and the pieces they share. The films are drawn at 960 by 540 around the
// origin and converted at 4/3, so their click areas, written at that scale, land on the design area.
namespace gw::content {

constexpr double FILM_SCALE = 4.0 / 3.0;

std::shared_ptr<vector::MovieClip> titleFilm();
std::shared_ptr<vector::MovieClip> optionsFilm();
// `mode` 1 main town, 2 holidays, 3 retro, 4 train: the results film of that mode's final screen.
std::shared_ptr<vector::MovieClip> finalFilm(int mode);
std::shared_ptr<vector::MovieClip> finalOverlayFilm();
std::shared_ptr<vector::MovieClip> creditsFilm();
std::shared_ptr<vector::MovieClip> endingFilm();
std::shared_ptr<vector::MovieClip> tutorialFilm();

// A side mode's start page. Root frame 1 shows the mode's scene with "playBtn" and "howBtn", frame 2 how to
// play over it with "backBtn" and the "controls" icon. Every button has frames 1 off, 2 over, 3 down and a
// "key" glyph child, and lies under its click area of the start screen, written in film units as the
// screen's table writes them (both are scaled by 4/3).
struct StartArea {
    double x, y, w, h;
};
constexpr StartArea START_BACK_AREA{145, -220, 102, 41};
struct StartPage {
    std::string name; // the film and its atlas: "screens/<name>/<name>"
    std::string art;  // the file under tools/content/art that draws the mode's pictures
    StartArea play, how;
    // Drawn under everything on both pages.
    std::function<std::shared_ptr<vector::DisplayObject>()> scene;
    // The play (`play` true) or how-to-play button's picture in state 1 to 3, centred on the origin, and
    // where on it the key glyph sits.
    std::function<std::shared_ptr<vector::DisplayObject>(bool play, int state, double w, double h)>
        buttonFace;
    vector::Point playKey, howKey;
    std::string howTitle;
    std::vector<std::string> howLines; // the line "{controls}" holds the icon of the controls
    // The first picture of the atlas, "srt0", that the screen shows behind the film; none without.
    std::function<gw::RgbaImage()> backdrop;
};
const StartPage& holidaysStartPage();
// The train's, drawn in train/TrainStartArt.cpp.
const StartPage& trainStartPage();
std::shared_ptr<vector::MovieClip> startFilm(const StartPage& page);

// The credits film's last frame and the frame at which it ends itself.
constexpr int CREDITS_FRAMES = 564;
constexpr int CREDITS_END = 545;
// Frames of the ghost-face and hauntable clips of the final screen: one per ghost and per hauntable kind.
constexpr int GHOST_FACE_FRAMES = 16;
constexpr int HAUNT_FRAMES = 481;
// Rank clips: ranks 1 to 5, then the look of no rank on the last frame.
constexpr int RANK_FRAMES = 6;
// Digit clips: 0 to 9 on frames 1 to 10, a dash on frame 11.
constexpr int DIGIT_FRAMES = 11;

// What the tutorial's voice says on steps 1 to 14; the film shows the same words.
extern const char* const TUTORIAL_LINES[14];

namespace shell {

// A button of two frames (plain, highlighted), with `pressed` a third (held down), with its label and, when
// `key`, a "key" glyph child.
std::shared_ptr<vector::MovieClip> button(const std::string& label, double w, double h, bool key = true,
                                          double size = 20, bool pressed = false);
// One digit, DIGIT_FRAMES frames.
std::shared_ptr<vector::MovieClip> digit(double size = 22);
// A rank medal: frames 1 to 5 the ranks A to E, frame 6 none.
std::shared_ptr<vector::MovieClip> rank(double radius = 26);
// An achievement badge of one name: frame 1 locked, frame 2 unlocked.
std::shared_ptr<vector::MovieClip> achievementIcon(const std::string& name, double radius = 22);
// A dark framed panel centred on the origin.
std::shared_ptr<vector::Shape> panel(double w, double h, uint32_t top, uint32_t bottom);
// Text whose centre sits at the origin.
std::shared_ptr<vector::Sprite> label(const std::string& s, double size, uint32_t colour, bool bold = true);
// Moves an object by (x, y) after its own pose.
void shift(vector::DisplayObject& object, double x, double y);
// A start page's picture button, w by h about the origin, in its state (1 off, 2 over, 3 down): the lit
// pane's paint, the over and down frames' rims round corners of `radius`, and its name on the banner at its
// foot (`down` lower when pressed).
vector::Paint startPaneGlow(int state, double h);
void addStartRim(vector::Shape& s, int state, double w, double h, double radius);
void addStartName(vector::Sprite& face, bool play, double down);
// Places `digits` digit clips named base1 .. baseN from x, spaced by `step`.
void addDigits(vector::MovieClip& film, const std::string& base, int digits, double x, double y, double step,
               double size = 22, int first = 1, int last = 0);
// A dialogue child: panel with a question, "backBtn" and "okBtn" buttons and an "infoBack" slot.
std::shared_ptr<vector::MovieClip> dialogue(const std::string& question, bool ok = true);
// The key glyph clip, as every button carries it.
std::shared_ptr<vector::MovieClip> keyGlyph();
// The "infoBack" slot of a page whose Back button already shows the back control's icon: it takes the icon's
// frames as the screens keep it in step, and draws none, so the icon is not shown twice.
std::shared_ptr<vector::MovieClip> infoBackSlot();

} // namespace shell

} // namespace gw::content
