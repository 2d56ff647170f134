/*
 * Runs the menu laid over a paused game: one clip whose frames are the pages, with click areas on
 * top and the controller read beside them. showPage turns to a page and enables its areas; pointer
 * callbacks and the per-frame update then work on the same page and selection, changing a setting,
 * turning the page or leaving through exit with an action code. An opener calls showPage first,
 * then adds the graphic, then keeps calling update, which notices the parent and registers the key
 * pictures.
 */
#include "game/town/pause/PauseOverlay.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/AchievementData.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/utils/Random.h"
#include "game/controls/OruController.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/PausableScreen.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/DebugCheck.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Each entry is a file name without its extension, which playSampleSound puts into a path, so the
// spelling and spaces must match the files. The count in the type must match the list too: too few
// entries would leave null pointers at the end for the random draw to hit.
const std::array<const char*, 102> PauseOverlay::SOUNDS = {"8 BIT BLEEPS",
                                                           "BARK",
                                                           "BAT ATTACK",
                                                           "BELL RING",
                                                           "BIG BIRD",
                                                           "BIRD FLAP",
                                                           "BONE SNAP FALL",
                                                           "BONGO",
                                                           "BOTTLE SMASH",
                                                           "BUBBLES",
                                                           "BUG SCUTTLE",
                                                           "BULB FLICKER",
                                                           "BULB SMASH",
                                                           "BUZZ SAW",
                                                           "CARTOON SPIN",
                                                           "CAT MIAOW",
                                                           "CHALK WRITING",
                                                           "CLANKY METAL RATTLE",
                                                           "CLICKY ALIEN BEAM",
                                                           "CLICKY BOUNCE",
                                                           "CLUNKY HANDLE",
                                                           "CLUNKY ROTATE",
                                                           "CLUNKY TURN",
                                                           "COINS BOUNCE",
                                                           "CORK POP",
                                                           "CUTE BONES RATTLE",
                                                           "CUTE WOODEN SCUTTLE",
                                                           "DARK DOOR OPEN",
                                                           "DARK GHOST BREATH",
                                                           "DINO BITE",
                                                           "DISCO",
                                                           "DRAWERS OPEN SLAM",
                                                           "EGG CRACK",
                                                           "ELECTRIC FIZZLE",
                                                           "ELECTRIC JOLT",
                                                           "ELECTRIC PUMP",
                                                           "EVIL BUZZ HUM",
                                                           "EVIL BUZZ MOMENT",
                                                           "EVIL MUSIC",
                                                           "FABRIC FLAP",
                                                           "FIRE BOIL",
                                                           "FOGHORN BLAST",
                                                           "GIRL SCREAM",
                                                           "GLASS CLINK",
                                                           "GLASS CRACK",
                                                           "GLASS FALL SMASH",
                                                           "GLASS RATTLE",
                                                           "GOOPY DROOP",
                                                           "HEARTBEAT",
                                                           "HEAVY DRILL",
                                                           "HINGE SQUEAK",
                                                           "HORSE NEIGH",
                                                           "LAMP CLANK",
                                                           "LAMP SNEEZE",
                                                           "LID SLAM",
                                                           "LITTLE BIRD",
                                                           "MAGIC HARP TWINKLE",
                                                           "MERMAID SPLASH",
                                                           "METAL RATTLE 1",
                                                           "METAL RATTLE 2",
                                                           "METAL RATTLE 3",
                                                           "METAL SNAP CRACK",
                                                           "ORGAN BLAST",
                                                           "PAGE FLICK",
                                                           "PAPER FLAP",
                                                           "PEN SCRATCH",
                                                           "PHONE RING",
                                                           "PHONE SCREAM",
                                                           "PIANO ECHO",
                                                           "PIANO SCALE",
                                                           "PLOP WOBBLE",
                                                           "PLUCK BOING",
                                                           "QUICK BONE CHOMP",
                                                           "RADIO STATIC",
                                                           "ROPE CREAK",
                                                           "SANDBAG HIT",
                                                           "SHORT GHOST REACH",
                                                           "SMASH CRACK",
                                                           "SNEEZE",
                                                           "SQUEAKY STRETCH",
                                                           "SQUISHY TENTACLE",
                                                           "STAB",
                                                           "STEAM HISS PUFF",
                                                           "STRETCH SNAP",
                                                           "STRING MUSIC",
                                                           "SWORD CUT",
                                                           "THUNDER STRIKE",
                                                           "TUBA BLAST",
                                                           "TWANG",
                                                           "UFO FLYING",
                                                           "WATER DRIP",
                                                           "WATER SHOOT",
                                                           "WHEEL SQUEAK RUMBLE 1",
                                                           "WHEEL SQUEAK RUMBLE 2",
                                                           "WHEEL SQUEAK RUMBLE 3",
                                                           "WHISTLE DIP",
                                                           "WHISTLE HOP",
                                                           "WOOD CREAK",
                                                           "WOODEN CLACK RATTLE",
                                                           "WOODEN CREAKY OPEN",
                                                           "XYLOPHONE",
                                                           "ZIP FLIP"};

namespace {

constexpr double AREA_SCALE = 1.3333333333333333;

// The order is the numbering of the pause items: index + 1 is the selection, so quitTitleBtn at
// index 4 is item 5. setPauseSelect, selectPause and the constructor's area table rely on the same
// numbers.
const char* const PAUSE_BUTTONS[] = {"continueBtn", "optionBtn",    "achievementsBtn",
                                     "hiscoresBtn", "quitTitleBtn", "quitGameBtn"};

// Without an effects track the menu simply stays silent.
void playEffect(const char* file) {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(file);
}

// Steps of 0.2 and 0.02 added up in floating point drift off their grid (0.8 + 0.2 lands just above 1); the
// values are kept on a grid of thousandths so every step is reached and wraps where it should.
double onGrid(double v) {
    // For example, 0.4 + 0.2 gives 0.6000000000000001, which comes back as 0.6.
    return std::round(v * 1000) / 1000;
}

// Turns a volume from 0 to 1 into a step from 0 to 5, so 0.8 gives 4. The cast cuts off the
// fraction; the tiny addend keeps a product that falls a hair short of a whole number from losing
// a step.
int volumeStep(double volume) {
    return static_cast<int>(volume * 5 + 1e-9);
}

int uiStep() {
    // Maps the scales 0.9 to 1 onto steps 0 to 5, one for each 0.02. Subtracting slightly less
    // than 0.9 leaves each result just above its whole number, so 0.92 becomes 1.000000005 and is
    // cut to 1, not 0.
    return static_cast<int>((OruGameStats::uiScale() - 0.8999999999) * 10 * 5);
}

double trackVolume(const std::unique_ptr<AudioTrack>& track) {
    // A missing track reads as 0, so its slider is drawn at the lowest step.
    return track ? track->volume() : 0;
}

void setTrackVolume(const std::unique_ptr<AudioTrack>& track, double v) {
    if (track) track->setVolume(v);
}

bool windowed() {
    // With no resizable stage this answers true, the state the display option then shows.
    return !(ResizableStage::resizableStage && ResizableStage::resizableStage->fullscreen());
}

void toggleFullscreen() {
    if (ResizableStage::resizableStage)
        ResizableStage::resizableStage->setFullscreen(!ResizableStage::resizableStage->fullscreen());
}

// A mode's achievements page is shown while its achievements are on.
bool pageSwitchedOn(int page) {
    const GameMode* mode = GameModes::ofAchievementsPage(page);
    // A page that belongs to no mode counts as on, which lets showPage pass such a page through
    // unchanged.
    return !mode || mode->achievementsOn();
}

} // namespace

void PauseOverlay::install() {
    // The factory makes a fresh overlay on each call, so this has to run before anything asks the
    // factory for one.
    AbstractPauseOverlay::factory = [] { return std::make_unique<PauseOverlay>(); };
}

// Builds the clip player and the click areas once; the areas for all pages exist side by side, and
// showPage decides which of them respond.
PauseOverlay::PauseOverlay() {
    _optionsPlayer =
        std::make_unique<KavuPlayer>(CLIP, PausableScreen::OPTIONS_ATLAS, PausableScreen::OPTIONS_PREFIX);
    _optionsPlayer->onlyRenderWhenDirty = false;
    _optionsClick = std::make_unique<KavuClick>(_optionsPlayer.get(), &gw::Runtime::stage());
    // Both callbacks hold a bare this, so the click handler must not go on calling them once the
    // overlay is gone.
    auto click = [this](const std::string& path) { onClickOption(path); };
    auto drag = [this](const std::string& path) { onDragSlider(path); };
    // The selection is the item number update takes over from the pointer. It is unique only
    // within a page: continueBtn, yesBtn, windowed and uiScale are all 1. Back and ok carry 0,
    // being no item of the up and down list.
    struct Area {
        const char* path;
        double x, y, w, h;
        int selection;
        bool slider;
        bool made;
    };
    // The windowed and uiScale areas share one rectangle and one item number, so at most one of
    // them may be enabled at a time. The option flags are read here once; an option switched on
    // after construction has no area to click.
    const Area AREAS[] = {{"backBtn", -230, 165, 103, 41, 0, false, true},
                          {"okBtn", 104, 165, 124, 41, 0, false, true},
                          {"continueBtn", -200, -128, 400, 45, 1, false, true},
                          {"optionBtn", -200, -80, 400, 45, 2, false, true},
                          {"achievementsBtn", -200, -33, 400, 45, 3, false, true},
                          {"hiscoresBtn", -200, 16, 400, 45, 4, false, true},
                          {"quitTitleBtn", -200, 63, 400, 45, 5, false, true},
                          {"quitGameBtn", -200, 111, 400, 45, 6, false, quitGameEnabled},
                          {"yesBtn", -200, -65, 400, 45, 1, false, true},
                          {"noBtn", -200, -5, 400, 45, 2, false, true},
                          {"windowed", -250, -140, 500, 45, 1, false, windowedOptionEnabed},
                          {"uiScale", -250, -140, 500, 45, 1, true, uiScaleOptionEnabed},
                          {"music", -250, -50, 500, 45, 2, true, true},
                          {"sfx", -250, -5, 500, 45, 3, true, true},
                          {"voice", -250, 30, 500, 45, 4, true, true},
                          {"controls", -250, 95, 500, 45, 5, false, controlsOptionEnabed}};
    // Only sliders get a drag callback; the other areas are given an empty one.
    for (const Area& a : AREAS)
        if (a.made)
            _optionsClick->addArea(a.path, click, a.x, a.y, a.w, a.h, 0, AREA_SCALE, a.selection,
                                   a.slider ? drag : KavuClick::Callback());
}

PauseOverlay::~PauseOverlay() {
    // The control display was handed the player's pointer, so the key pictures are taken off
    // before the player goes. The click handler works on the player as well and is therefore
    // destroyed ahead of it.
    onRemovedFromStage();
    if (_optionsClick) _optionsClick->destroy();
    if (_optionsPlayer) _optionsPlayer->destroy();
}

gw::DisplayObject& PauseOverlay::graphic() {
    return *_optionsPlayer->graphic;
}

// Finds the page that follows in ascending page order, wrapping at the end and passing over modes
// whose achievements are off. With pages 10, 11 and 12, starting from 11 while 12 is off, step 1
// meets 12 and skips it, and step 2 wraps to index 0 and returns 10.
int PauseOverlay::nextAchievementsPage(int page) {
    std::vector<int> pages;
    for (const GameMode& m : GameModes::all())
        pages.push_back(m.achievementsPage);
    std::sort(pages.begin(), pages.end());
    const auto at = std::find(pages.begin(), pages.end(), page);
    // A page that is not in any mode's list has no successor and is returned as it is, which
    // callers read as nothing following.
    if (at == pages.end()) return page;
    const std::size_t from = static_cast<std::size_t>(at - pages.begin());
    // The last step comes round to the starting page itself, so the walk ends even when every
    // other page is off. Page numbers have to differ between modes, since a repeated one would be
    // found as its own successor.
    for (std::size_t step = 1; step <= pages.size(); ++step) {
        int next = pages[(from + step) % pages.size()];
        if (pageSwitchedOn(next)) return next;
    }
    return page;
}

// True only when touch controls are built in and the touch map is the one in use. The select
// methods then leave out the highlighted frames, as a finger has no resting selection to show.
bool PauseOverlay::touchLook() const {
    return OruConfig::TOUCH_CONTROLS && ControlManager::controlDisplayMap == &ControlDisplayMap::MAP_TOUCH;
}

void PauseOverlay::onAddedToStage() {
    // update may find the parent at any frame, so the flag keeps the key pictures from being
    // registered twice.
    if (_onStage) return;
    _onStage = true;
    if (auto& display = ControlManager::kavuControlDisplay) {
        OruController& c = OruController::controller();
        display->add(_optionsPlayer.get(), "infoBack", &c.back);
        display->add(_optionsPlayer.get(), "backBtn.key", &c.back);
        display->add(_optionsPlayer.get(), "okBtn.key", &c.next);
    }
    // Set here and not in showPage, because showPage runs earlier and has already cleared it when
    // the overlay opens straight on another page. The page on show at this moment is thus the
    // first one, whichever it is, and pressBack treats it so.
    _isFirstPage = true;
}

// Undoes onAddedToStage pair by pair, so a path or control changed there must be changed here as
// well. The flag makes it harmless to call from the destructor, showPage and exit alike, in
// whatever order they come.
void PauseOverlay::onRemovedFromStage() {
    if (!_onStage) return;
    _onStage = false;
    if (auto& display = ControlManager::kavuControlDisplay) {
        OruController& c = OruController::controller();
        display->remove(_optionsPlayer.get(), "infoBack", &c.back);
        display->remove(_optionsPlayer.get(), "backBtn.key", &c.back);
        display->remove(_optionsPlayer.get(), "okBtn.key", &c.next);
    }
}

void PauseOverlay::showPage(int page) {
    // The overlay is shown before its opener adds it; a page shown while it has no parent starts an opening.
    if (!graphic().parent()) onRemovedFromStage();
    // A mode with its achievements off has no page to show, so the request lands on the Murkholm
    // page.
    if (!pageSwitchedOn(page)) page = PAGE_ACHIEVMENTS_MURKHOLM;
    _optionsPlayer->gotoAndStop(page);
    _currentPage = page;
    bool back = true, ok = true;
    // Areas of different pages cover the same part of the screen, such as continueBtn and
    // windowed, so all are switched off before this page's own are switched on.
    _optionsClick->setAllEnabled(false);
    _optionsClick->setEnabled("backBtn", back);
    _optionsClick->setEnabled("okBtn", ok);
    // Once another page has been shown, returning to the pause page does not restore the flag, and
    // back there resumes the game.
    if (page != PAGE_PAUSE) _isFirstPage = false;

    switch (page) {
    case PAGE_PAUSE: {
        _optionsClick->setEnabled("continueBtn", true);
        _optionsClick->setEnabled("optionBtn", true);
        // An item whose service is absent is both hidden and disabled; setPauseSelect skips the
        // same items by the same tests, so the two must agree.
        bool achievements = API::achievements != nullptr, scores = API::highscores != nullptr;
        _optionsClick->setEnabled("achievementsBtn", achievements);
        _optionsPlayer->setVisible(achievements, "achievementsBtn");
        _optionsClick->setEnabled("hiscoresBtn", scores);
        _optionsPlayer->setVisible(scores, "hiscoresBtn");
        _optionsClick->setEnabled("quitTitleBtn", quitTitleEnabled);
        _optionsPlayer->setVisible(quitTitleEnabled, "quitTitleBtn");
        _optionsClick->setEnabled("quitGameBtn", quitGameEnabled);
        _optionsPlayer->setVisible(quitGameEnabled, "quitGameBtn");
        _currentSelection = 0;
        setPauseSelect(1);
        break;
    }
    case PAGE_QUIT_TITLE:
    case PAGE_QUIT_GAME:
        _optionsClick->setEnabled("yesBtn", true);
        _optionsClick->setEnabled("noBtn", true);
        // Starts on the no button, so a hasty confirm returns instead of quitting.
        setQuitSelect(2);
        break;
    case PAGE_OPTIONS:
        for (const char* p : {"music", "sfx", "voice"})
            _optionsClick->setEnabled(p, true);
        _optionsClick->setEnabled("controls", controlsOptionEnabed);
        // Both options are item 1, and the windowed one wins when both are on. selectOptions tests
        // them in the same order, so the item drawn as clickable is the one that changes.
        if (windowedOptionEnabed) {
            _optionsClick->setEnabled("windowed", true);
            setOptionsSelect(1);
        } else if (uiScaleOptionEnabed) {
            _optionsClick->setEnabled("uiScale", true);
            setOptionsSelect(1);
        } else {
            // With neither display option there is no item 1, and the list begins at music.
            setOptionsSelect(2);
        }
        break;
    case PAGE_CONTROL_SETTINGS:
        break;
    // Any page number not named above is taken for an achievements page.
    default: {
        // Each mode's page is reachable while that mode's achievements are on, so "next" shows whenever
        // another page follows in the cycle.
        bool more = nextAchievementsPage(page) != page;
        _optionsClick->setEnabled("okBtn", more);
        _optionsPlayer->setVisible(more, "okBtn");
        updateAchievements();
        break;
    }
    }
    // Whatever frame the last page left them in, both shared buttons start plain.
    _optionsPlayer->gotoAndStop(1, "backBtn");
    _optionsPlayer->gotoAndStop(1, "okBtn");
}

// Moves to an item of the pause page, wrapping between 1 and 6 and passing over the ones not
// offered, then redraws all six buttons.
void PauseOverlay::setPauseSelect(int value, bool movement) {
    if (movement) playEffect(SOUND_MOVE);
    // The way of the move is taken before wrapping, so that up from the first item lands on the last one
    // offered rather than skipping forward again.
    bool on = value >= _currentSelection;
    if (value > 6) value = 1;
    if (value < 1) value = 6;
    bool achievements = API::achievements != nullptr, scores = API::highscores != nullptr;
    // One pass is enough going down, as 3 hands on to 4 and 4 to 5, but going up needs more. From
    // 5 with achievements and scores both missing, value 4 becomes 3 in the first pass and 3
    // becomes 2 in the second. Items 1 and 2 are never skipped, so the loop settles.
    for (bool changed = true; changed;) {
        int before = value;
        if (value == 3 && !achievements) value = on ? 4 : 2;
        if (value == 4 && !scores) value = on ? 5 : 3;
        if (value == 5 && !quitTitleEnabled) value = on ? 6 : 4;
        if (value == 6 && !quitGameEnabled) value = on ? 1 : 5;
        changed = value != before;
    }
    for (int i = 0; i < 6; ++i)
        _optionsPlayer->gotoAndStop(i + 1 == value && !touchLook() ? 2 : 1, PAUSE_BUTTONS[i], true);
    _currentSelection = value;
}

// The quit pages have two items, 1 for yes and 2 for no, and moving past either end comes out at
// the other.
void PauseOverlay::setQuitSelect(int value, bool movement) {
    if (movement) playEffect(SOUND_MOVE);
    if (value > 2) value = 1;
    if (value < 1) value = 2;
    _currentSelection = value;
    _optionsPlayer->gotoAndStop(value == 1 && !touchLook() ? 2 : 1, "yesBtn");
    _optionsPlayer->gotoAndStop(value == 2 && !touchLook() ? 2 : 1, "noBtn");
}

// Selects an item and redraws the whole options page from the live settings. Callers therefore
// also pass the unchanged selection after altering a value, to bring the sliders up to date.
void PauseOverlay::setOptionsSelect(int value, bool movement) {
    if (movement) playEffect(SOUND_MOVE);
    // The ends of the list follow the options offered: without a display option it starts at 2,
    // and without controls it stops at 4.
    int first = windowedOptionEnabed || uiScaleOptionEnabed ? 1 : 2;
    int last = controlsOptionEnabed ? 5 : 4;
    if (value > last) value = first;
    if (value < first) value = last;
    _currentSelection = value;
    gw::logLine("[PauseOverlay.setOptionsSelect] ui scale " + std::to_string(OruGameStats::uiScale()));

    bool look = !touchLook();
    // Gives the first frame of a run, to which the step is added. Sliders have six plain frames
    // from 1 and six selected ones from 7, so a selected slider at volume 0.6 stands on 7 + 3 =
    // 10.
    auto base = [&](int item, int selected) { return value == item && look ? selected : 1; };
    _optionsPlayer->gotoAndStop(base(2, 7) + volumeStep(trackVolume(Audio::music)), "music", true);
    _optionsPlayer->gotoAndStop(base(3, 7) + volumeStep(trackVolume(Audio::sfx)), "sfx", true);
    _optionsPlayer->gotoAndStop(base(4, 7) + volumeStep(trackVolume(Audio::speech)), "voice", true);
    // This reads _currentSelection to choose the highlighted frames, so it must come after the
    // assignment above.
    showDisplayState();
    _optionsPlayer->setVisible(uiScaleOptionEnabed, "uiScale");
    if (uiScaleOptionEnabed) _optionsPlayer->gotoAndStop(base(1, 7) + uiStep(), "uiScale", true);
    _optionsPlayer->setVisible(controlsOptionEnabed, "controls");
    if (controlsOptionEnabed) _optionsPlayer->gotoAndStop(base(5, 2), "controls", true);

    // The click areas keep their own frame numbers for each pointer state, so these have to move
    // with the values or hovering would bring back an old step.
    setSliderFrames("uiScale", uiStep());
    setSliderFrames("music", volumeStep(trackVolume(Audio::music)));
    setSliderFrames("sfx", volumeStep(trackVolume(Audio::sfx)));
    setSliderFrames("voice", volumeStep(trackVolume(Audio::speech)));
}

void PauseOverlay::showDisplayState() {
    // Remembers the state that was drawn, which update compares with the real one to notice a
    // switch made elsewhere.
    _shownWindowed = windowed();
    _optionsPlayer->setVisible(windowedOptionEnabed, "windowed");
    if (windowedOptionEnabed) {
        // Frames 1 and 2 are the plain pictures for fullscreen and windowed, 3 and 4 the selected
        // ones, so a selected option in a window shows 3 + 1 = 4.
        int base = _currentSelection == 1 && !touchLook() ? 3 : 1;
        _optionsPlayer->gotoAndStop(base + (_shownWindowed ? 1 : 0), "windowed", true);
    }
    setWindowedFrames();
}

// Gives the click area the same frame numbering as showDisplayState, with one pressed frame, 5,
// for both states.
void PauseOverlay::setWindowedFrames() {
    int w = windowed() ? 1 : 0;
    _optionsClick->setOffFrame("windowed", w + 1);
    _optionsClick->setOverFrame("windowed", w + 3);
    _optionsClick->setDownFrame("windowed", 5);
}

// Each pointer state has six frames, one per step: 1 to 6 at rest, 7 to 12 under the pointer and
// 13 to 18 pressed. Step 3 gives 4, 10 and 16.
void PauseOverlay::setSliderFrames(const std::string& path, int step) {
    _optionsClick->setOffFrame(path, step + 1);
    _optionsClick->setOverFrame(path, step + 7);
    _optionsClick->setDownFrame(path, step + 13);
}

// Called every frame: pointer first, then drawing, then at most one controller action.
void PauseOverlay::update() {
    // The opener adds the graphic without telling the overlay, so the first update that finds a
    // parent finishes the opening.
    if (!_onStage && graphic().parent()) onAddedToStage();
    _optionsClick->update();
    // While the mouse is in use, the item under it replaces the one chosen by keys, and becomes 0
    // when it is over none.
    if (MouseControlManager::mouseActive()) _currentSelection = _optionsClick->getSelectionID();
    // The display also switches by keys that the overlay does not read (F, Alt+Enter).
    if (_currentPage == PAGE_OPTIONS && windowed() != _shownWindowed) showDisplayState();
    _optionsPlayer->render();

    OruController& c = OruController::controller();
    // The stick is turned into the four direction controls at 0.9 of its way, so the code below
    // reads only those. An axis at exactly 0 is left out, so a resting stick does not touch
    // directions that come from elsewhere.
    if (c.moveX.value() != 0) {
        c.moveX.setToBinary(c.left, -0.9, false);
        c.moveX.setToBinary(c.right, 0.9, true);
    }
    if (c.moveY.value() != 0) {
        c.moveY.setToBinary(c.up, -0.9, false);
        c.moveY.setToBinary(c.down, 0.9, true);
    }
    // Pages without a list of items, the achievements and control settings ones, ignore up and
    // down.
    auto move = [&](int delta) {
        if (_currentPage == PAGE_PAUSE)
            setPauseSelect(_currentSelection + delta, true);
        else if (_currentPage == PAGE_QUIT_TITLE || _currentPage == PAGE_QUIT_GAME)
            setQuitSelect(_currentSelection + delta, true);
        else if (_currentPage == PAGE_OPTIONS)
            setOptionsSelect(_currentSelection + delta, true);
    };
    // The chain takes one action a frame, and a control further down is not consumed when an
    // earlier one fires. Directions act on press, the others on release. The mode checks stand
    // before the consume calls so that a release is not used up when its branch may not run.
    if (c.up.consumeJustOn()) {
        move(-1);
    } else if (c.down.consumeJustOn()) {
        move(1);
    } else if (c.noOptionsAchieves() && c.back.consumeJustOff()) {
        pressBack();
    } else if (c.next.consumeJustOff()) {
        switch (_currentPage) {
        case PAGE_PAUSE:
            selectPause(_currentSelection);
            break;
        case PAGE_QUIT_TITLE:
            selectQuitTitle(_currentSelection);
            break;
        case PAGE_QUIT_GAME:
            selectQuitGame(_currentSelection);
            break;
        case PAGE_OPTIONS:
            selectOptions(_currentSelection);
            break;
        case PAGE_CONTROL_SETTINGS:
            break;
        default:
            // On the achievements pages there is nothing to confirm, so next turns to the
            // following page.
            showPage(nextAchievementsPage(_currentPage));
            break;
        }
    } else if (c.right.consumeJustOn()) {
        // Passing a direction makes selectOptions step that way without the confirm sound.
        if (_currentPage == PAGE_OPTIONS) selectOptions(_currentSelection, DIR_RIGHT);
    } else if (c.left.consumeJustOn()) {
        if (_currentPage == PAGE_OPTIONS) selectOptions(_currentSelection, DIR_LEFT);
    } else if (c.noHiscoresOptionsAchieves() && c.pause.consumeJustOff()) {
        exit(ACTION_CONTINUE);
    } else if (c.noHiscoresOptionsAchieves() && c.quit.consumeJustOff()) {
        // Quit asks first: from the pause page it opens the question, and a second press there
        // confirms it. From any other page it goes to the pause page.
        if (_currentPage == PAGE_PAUSE)
            showPage(PAGE_QUIT_GAME);
        else if (_currentPage == PAGE_QUIT_GAME)
            exit(ACTION_QUIT_GAME);
        else
            showPage(PAGE_PAUSE);
    }
}

void PauseOverlay::onClickOption(const std::string& path) {
    if (path == "backBtn") {
        pressBack();
    } else if (path == "okBtn") {
        // Ok means next page here, and the test relies on the achievements pages being numbered
        // from the Murkholm one upwards.
        if (_currentPage >= PAGE_ACHIEVMENTS_MURKHOLM) showPage(nextAchievementsPage(_currentPage));
    } else if (path == "yesBtn" || path == "noBtn") {
        // The button clicked decides the answer, whatever item the keys had selected.
        int value = path == "yesBtn" ? 1 : 2;
        if (_currentPage == PAGE_QUIT_GAME)
            selectQuitGame(value);
        else if (_currentPage == PAGE_QUIT_TITLE)
            selectQuitTitle(value);
    } else if (path == "windowed") {
        toggleFullscreen();
        setWindowedFrames();
        setOptionsSelect(_currentSelection);
        OruGameStats::save();
    } else if (path == "uiScale" || path == "music" || path == "sfx" || path == "voice") {
        setSliderFromPointer(path);
        // The sample is played on a click even if the step did not change, so clicking the same
        // spot lets the player hear the level again.
        if (path == "sfx") playSampleSound();
        if (path == "voice") playMoan();
    } else {
        for (int i = 0; i < 6; ++i)
            if (path == PAUSE_BUTTONS[i]) selectPause(i + 1);
    }
}

// Moves the slider without a sample, which would otherwise restart over and over during the drag.
void PauseOverlay::onDragSlider(const std::string& path) {
    setSliderFromPointer(path);
}

// Applies the step under the pointer to the named setting, redraws and saves; returns false,
// having done nothing, when that step is already shown.
bool PauseOverlay::setSliderFromPointer(const std::string& path) {
    double v = getValueFromClick();
    int step = static_cast<int>(v * 5 + 1e-9);
    int shown = path == "uiScale" ? uiStep()
                : path == "music" ? volumeStep(trackVolume(Audio::music))
                : path == "sfx"   ? volumeStep(trackVolume(Audio::sfx))
                                  : volumeStep(trackVolume(Audio::speech));
    // A drag sends a pointer move every frame; the record is written only when the step shown changes.
    if (step == shown) return false;
    if (path == "uiScale") {
        // The five steps cover 0.9 to 1, so v = 0.6 gives 0.96, which uiStep reads back as step 3,
        // the same as the pointer's.
        OruGameStats::setUIScale(onGrid(0.9 + v * 0.1));
    } else if (path == "music") {
        setTrackVolume(Audio::music, v);
    } else if (path == "sfx") {
        setTrackVolume(Audio::sfx, v);
        // Ambient has no slider of its own and follows the effects volume, as it does in
        // selectOptions.
        setTrackVolume(Audio::ambient, v);
    } else {
        setTrackVolume(Audio::speech, v);
    }
    setSliderFrames(path, step);
    setOptionsSelect(_currentSelection);
    OruGameStats::save();
    return true;
}

double PauseOverlay::getValueFromClick() const {
    double x = _optionsClick->mouse().x;
    // Each step is 50 wide and starts from x = -35: there the sum is 1 and the value 0.2, at 15 it
    // is 0.4, and from 165 on it is 1. Left of -35 the value is 0, and the clamp below catches
    // positions beyond either end.
    double v = std::floor(1 + 4 * (x + 35) / 200) / 5;
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

void PauseOverlay::playSampleSound() {
    if (!Audio::sfx) return;
    const char* name = SOUNDS[static_cast<size_t>(Random::below(static_cast<int>(SOUNDS.size())))];
    // The last sample is cut off first, so quick changes of the volume do not pile sounds on one
    // another.
    Audio::sfx->stopShortAudio();
    Audio::sfx->playShortAudioFile(std::string("sfx/hauntables/") + name + ".mp3");
}

void PauseOverlay::playMoan() {
    if (!Audio::speech) return;
    // The files are numbered from 1, hence the 1 added to the draw.
    int n = 1 + Random::below(5);
    Audio::speech->stopShortAudio();
    Audio::speech->playShortAudioFile("voices/ghosts specials/Boy Moan " + std::to_string(n) + ".mp3", 0.5);
}

// Changes the given option by one step; a plain confirm steps upwards like a move to the right,
// and it alone plays the confirm sound.
void PauseOverlay::selectOptions(int value, int dir) {
    if (dir == DIR_NONE) playEffect(SOUND_CONFIRM);
    double delta = dir == DIR_LEFT ? -0.2 : 0.2;
    // Steps a volume by a fifth and wraps past either end: from 0.8 it reaches 1, the next step
    // makes 1.2 and turns to 0, and a step down from 0 makes -0.2 and turns to 1. It returns the
    // new value so that ambient can be given the same.
    auto stepVolume = [&](const std::unique_ptr<AudioTrack>& track) {
        double v = onGrid(trackVolume(track) + delta);
        if (v > 1) v = 0;
        if (v < 0) v = 1;
        setTrackVolume(track, v);
        return v;
    };
    switch (value) {
    case 1:
        if (windowedOptionEnabed) {
            toggleFullscreen();
        } else if (uiScaleOptionEnabed) {
            // The scale wraps like the volumes: 1 + 0.02 is over the top and becomes 0.9, while
            // 0.9 - 0.02 falls below and becomes 1.
            double s = onGrid(OruGameStats::uiScale() + (dir == DIR_LEFT ? -0.02 : 0.02));
            if (s > 1) s = 0.9;
            if (s < 0.8999999) s = 1;
            OruGameStats::setUIScale(s);
        }
        break;
    case 2:
        stepVolume(Audio::music);
        break;
    case 3:
        setTrackVolume(Audio::ambient, stepVolume(Audio::sfx));
        playSampleSound();
        break;
    case 4:
        stepVolume(Audio::speech);
        playMoan();
        break;
    case 5:
        // Opening a page is not a matter of direction, so left and right do nothing here.
        if (dir == DIR_NONE) showPage(PAGE_CONTROL_SETTINGS);
        break;
    default:
        // 0 is no item: the pointer rests on none of them.
        gw::debugCheck(value == 0, "[PauseOverlay.selectOptions] there is no option " +
                                       std::to_string(value) + "; nothing changes");
        break;
    }
    // Confirming item 5 has turned the page by now, and selecting an option then would draw
    // options frames on the wrong page.
    if (_currentPage == PAGE_OPTIONS) setOptionsSelect(_currentSelection);
    OruGameStats::save();
}

void PauseOverlay::selectPause(int value) {
    playEffect(SOUND_CONFIRM);
    switch (value) {
    case 1:
        exit(ACTION_CONTINUE);
        break;
    case 2:
        showPage(PAGE_OPTIONS);
        break;
    case 3:
        if (AbstractAchievements* service = API::achievements.get()) {
            // A service with its own collection view shows that; otherwise the page of the mode
            // being played is shown, subject to showPage's fallback.
            if (service->useAPICollection) {
                service->showAchievements();
            } else {
                showPage(GameModes::achievementsPageOf(OruGameStats::gameType));
            }
        }
        break;
    case 4:
        if (API::highscores) API::highscores->showHighscores(OruConfig::HISCORE_BOARD_ID);
        break;
    case 5:
        showPage(PAGE_QUIT_TITLE);
        break;
    case 6:
        showPage(PAGE_QUIT_GAME);
        break;
    default:
        // 0 is no item: the pointer rests on none of them.
        gw::debugCheck(value == 0, "[PauseOverlay.selectPause] there is no item " + std::to_string(value) +
                                       "; nothing happens");
        break;
    }
}

void PauseOverlay::selectQuitTitle(int value) {
    playEffect(SOUND_CONFIRM);
    if (value == 1)
        exit(ACTION_QUIT_TITLE);
    else if (value == 2)
        pauseMode ? showPage(PAGE_PAUSE) : exit(ACTION_CONTINUE);
}

void PauseOverlay::selectQuitGame(int value) {
    playEffect(SOUND_CONFIRM);
    if (value == 1)
        exit(ACTION_QUIT_GAME);
    else if (value == 2)
        pauseMode ? showPage(PAGE_PAUSE) : exit(ACTION_CONTINUE);
}

// Decides what back means on each page, with _isFirstPage telling whether the player has come from
// another page of this opening.
void PauseOverlay::pressBack() {
    playEffect(SOUND_BACK);
    bool backOut = OruConfig::CAN_BACK_OUT;
    switch (_currentPage) {
    case PAGE_PAUSE:
        if (_isFirstPage && backOut) {
            showPage(PAGE_QUIT_TITLE);
            // showPage has just cleared the flag; setting it again lets a second back on the
            // question count as yes. Where backing out is allowed, back twice from a freshly
            // opened pause page thus leaves for the title.
            _isFirstPage = true;
        } else {
            exit(ACTION_CONTINUE);
        }
        break;
    case PAGE_QUIT_TITLE:
        if (_isFirstPage && backOut)
            exit(ACTION_QUIT_TITLE);
        else
            pauseMode ? showPage(PAGE_PAUSE) : exit(ACTION_CONTINUE);
        break;
    case PAGE_QUIT_GAME:
        if (pauseMode)
            showPage(PAGE_PAUSE);
        else
            exit(backOut ? ACTION_QUIT_GAME : ACTION_CONTINUE);
        break;
    case PAGE_CONTROL_SETTINGS:
        showPage(PAGE_OPTIONS);
        break;
    default:
        pauseMode ? showPage(PAGE_PAUSE) : exit(ACTION_CONTINUE);
        break;
    }
}

// Badge i fills the clip part numbered i + 1, so the order of AWARD_BADGES has to follow the
// layout of the page.
void PauseOverlay::updateAchievements() {
    for (size_t i = 0; i < OruConfig::AWARD_BADGES.size(); ++i)
        setAchievement(OruConfig::AWARD_BADGES[i], "achiev" + std::to_string(i + 1));
}

void PauseOverlay::setAchievement(const std::string& name, const std::string& path) {
    AbstractAchievements* service = API::achievements.get();
    if (!service) {
        // With no service each badge shows its first frame, the one also used for progress below
        // 1.
        _optionsPlayer->gotoAndStop(1, path, true);
        return;
    }
    AchievementData* data = service->getByName(name);
    // A name the service does not know leaves the badge on the frame it has.
    if (!data) return;
    gw::logLine("[PauseOverlay.setAchievement] " + name + " " + std::to_string(data->progress));
    _optionsPlayer->gotoAndStop(data->progress >= 1 ? 2 : 1, path, true);
}

// Reports the chosen action to the listeners; closing the overlay is up to them.
void PauseOverlay::exit(int action) {
    OruController& c = OruController::controller();
    // The directions are cleared before the dispatch, so one still held in the menu does not carry
    // over into whatever the listener starts.
    for (ControllerFeature* f : {&c.left, &c.right, &c.down, &c.up})
        f->setValue(0);
    onExit.dispatch(action);
    // If a listener took the graphic off, the key pictures are released at once. This runs after
    // the dispatch and uses members, so a listener must not destroy the overlay while handling the
    // action.
    if (!graphic().parent()) onRemovedFromStage();
}
