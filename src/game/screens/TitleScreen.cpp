/*
 * Runs a menu as a small state machine over one film: setState() picks the frame, enables that
 * page's click areas and fills in its times, badges and sounds. Clicks come in through
 * onClickScreen() and keys through handleControls(), and both end in the same setState(),
 * showOverlay() and confirmOverlay() calls. A dialogue lies over the current state without
 * changing it, so closing one means entering that same state again. selectedMode remembers which
 * mode page is open while state moves on to the new-or-continue choice. Sign-in runs beside all
 * this and may answer at once, late or after the screen has begun to leave.
 */
#include "game/screens/TitleScreen.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAPI.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/AchievementData.h"
#include "framework/audio/Audio.h"
#include "framework/base/GameBase.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/controls/OruController.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/DigitDisplay.h"
#include "game/screens/FinalScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/music/OruMusic.h"
#include "game/town/pause/PauseOverlay.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <functional>

namespace {

constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";
constexpr const char* SOUND_MOVE = "sfx/menus/ORU menu MOVE.mp3";
constexpr const char* SOUND_BACK = "sfx/menus/ORU menu BACK.mp3";

// Silent when there is no sound-effects channel, so callers need not check for one.
void play(const char* file) {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(file);
}

// The mode whose button on the mode select and the mode pages is `path`.
const GameMode* modeButton(const std::string& path) {
    for (const GameMode& m : GameModes::all())
        if (path == m.title.button) return &m;
    // Null tells onClickScreen() that the path is not a mode's button, and it goes on to the
    // remaining paths.
    return nullptr;
}

const char* const ALL_AREAS[] = {"qorButtonNone",
                                 "playBtn",
                                 "train",
                                 "murkholm",
                                 "holidays",
                                 "retro",
                                 "newGameBtn",
                                 "continueBtn",
                                 "optionsBtn",
                                 "achieveBtn",
                                 "hiscoresBtn",
                                 "backBtn",
                                 "gamecenter",
                                 "continueDialogue.backBtn",
                                 "continueDialogue.okBtn",
                                 "newDialogue.backBtn",
                                 "newDialogue.okBtn",
                                 "loggingIn.backBtn"};

} // namespace

TitleScreen::TitleScreen() {
    // The title is the first pausable screen of a run: the overlay it opens is the game's own.
    if (!AbstractPauseOverlay::factory) PauseOverlay::install();
    // The same track that enterStart() plays, named here so that it can be prepared before the
    // screen is entered.
    _musicToPrepare = {OruMusic::MENU};
}

TitleScreen::~TitleScreen() = default;

int TitleScreen::milliToMins(int ms) {
    return DigitDisplay::milliToMins(ms);
}
int TitleScreen::milliToSecs(int ms) {
    return DigitDisplay::milliToSecs(ms);
}
int TitleScreen::milliToMilli(int ms) {
    return DigitDisplay::milliToMilli(ms);
}

// Does nothing until enterStart() has made the player, so it may be called on a title that is not
// shown yet.
void TitleScreen::setNumber(const std::string& name, int value, int digits) {
    if (screenPlayer) DigitDisplay::setNumber(*screenPlayer, name, value, digits);
}

// Returns a pointer to a member, not a value, so that enterStart() can write the flag and
// hasSave() can read it through one table. A type missing from the table gives null, which both
// callers test before using it.
bool TitleScreen::*TitleScreen::saveFlagOf(GameType type) {
    const std::pair<GameType, bool TitleScreen::*> FLAGS[] = {
        {GameType::TYPE_MURKHOLM, &TitleScreen::hasMurkholmSave},
        {GameType::TYPE_HOLIDAYS, &TitleScreen::hasHolidaysSave},
        {GameType::TYPE_RETRO, &TitleScreen::hasRetroSave},
        {GameType::TYPE_TRAIN, &TitleScreen::hasTrainSave}};
    for (const auto& [mode, flag] : FLAGS)
        if (mode == type) return flag;
    return nullptr;
}

// Takes a page number such as STATE_HOLIDAYS, not a game type. For 5 it finds the holidays mode,
// then its flag, then reads hasHolidaysSave. A number that is no mode page, such as 0 or
// STATE_SELECT, gives false.
bool TitleScreen::hasSave(int pageState) const {
    const GameMode* mode = GameModes::ofTitlePage(pageState);
    bool TitleScreen::*flag = mode ? saveFlagOf(mode->type) : nullptr;
    return flag && this->*flag;
}

// Leaves continueBtn out on purpose: setState() decides that one afterwards, from whether the mode
// has a saved game. The mode buttons stay live here so that a click can go straight from one
// mode's page to another's.
void TitleScreen::enableModePages() {
    for (const GameMode& m : GameModes::all())
        screenClick->setEnabled(m.title.button, true);
    screenClick->setEnabled("backBtn", true);
    screenClick->setEnabled("newGameBtn", true);
}

// Asked again at each state change and after a successful sign-in, because the answer turns from
// false to true once the player is logged in.
bool TitleScreen::gameCenterShown() const {
    return API::api && API::api->isLoggedIn() && OruConfig::SHOW_API_LOGO;
}

void TitleScreen::load() {
    addAtlasToAdd("title", "screens/title/title", {"ti"});
    addAtlasToLoad("title");
    addFileToRead(FILM);
    // The title is loaded again each time a game returns to it, so an iris atlas that is already
    // loaded is not requested a second time.
    if (!TextureManager::hasLoadedAtlas("iris")) {
        addAtlasToAdd("iris", "iris/iris", {}, 1, false);
        addAtlasToLoad("iris", false);
    }
    // The shared overlay draws from the options atlas, which stays loaded for the whole run.
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
    IrisScreen::load();
}

void TitleScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    if (dynamic_cast<FinalScreen*>(oldScreen))
        if (auto* game = dynamic_cast<OruGame*>(GameBase::base)) game->showReviewPrompt();
    gw::logLine("[TitleScreen.enterStart]");
    // Must come before the save flags are copied further down, and before setState(), which reads
    // best ranks and times from the statistics.
    OruGameStats::load();
    // Whatever game ran before starts from fresh ghosts.
    GhostManager::instance().unload();
    GhostManager::instance().destroyGhosts();

    // The player has to exist before the click handler, which is built on it, and before
    // everything below that shows, hides or moves a clip.
    screenPlayer = std::make_unique<KavuPlayer>(FILM, "title", "ti");
    graphic.addChild(screenPlayer->graphic);
    screenClick = std::make_unique<KavuClick>(screenPlayer.get(), &gw::Runtime::stage());
    auto click = [this](const std::string& path) { onClickScreen(path); };
    struct Area {
        const char* path;
        double x, y, w, h, r;
    };
    // Several areas share the same place: murkholm spans x from -70 to 75 and so covers playBtn,
    // which spans -60 to 60, and the dialogues' back buttons all start at -231, 27. Only the
    // enabled flags keep them apart, which is why setState() and showOverlay() switch all of them
    // off before enabling their own.
    const Area AREAS[] = {{"qorButtonNone", -450, -200, 170, 140, -11},
                          {"playBtn", -60, -60, 120, 120, 0},
                          {"train", -220, -70, 145, 180, 0},
                          {"murkholm", -70, -70, 145, 180, 0},
                          {"holidays", 75, -70, 145, 180, 0},
                          {"retro", 225, -70, 145, 180, 0},
                          {"newGameBtn", -215, 165, 205, 130, 0},
                          {"continueBtn", 0, 165, 205, 130, 0},
                          {"optionsBtn", 335, -190, 120, 100, 11},
                          {"achieveBtn", 285, -95, 180, 100, 11},
                          {"hiscoresBtn", 320, 15, 130, 100, 11},
                          {"backBtn", 330, -165, 220, 80, 11},
                          {"gamecenter", 409, 200, 70, 70, 0},
                          {"continueDialogue.backBtn", -231, 27, 105, 41, 0},
                          {"continueDialogue.okBtn", 104, 27, 105, 41, 0},
                          {"newDialogue.backBtn", -231, 27, 103, 41, 0},
                          {"newDialogue.okBtn", 104, 27, 105, 41, 0},
                          {"loggingIn.backBtn", -231, 27, 103, 41, 0}};
    for (const Area& a : AREAS)
        screenClick->addArea(a.path, click, a.x, a.y, a.w, a.h, a.r, AREA_SCALE);
    screenPlayer->setVisible(gameCenterShown(), "gamecenter");

    // The flags are a snapshot taken at entry. hasSave() reads them and not the statistics, so a
    // change to the statistics while the title is up does not show in them.
    for (const GameMode& m : GameModes::all())
        if (bool TitleScreen::*flag = saveFlagOf(m.type)) this->*flag = OruGameStats::statsOf(m.type).started;
    createIris("iris");

    if (auto& display = ControlManager::kavuControlDisplay) {
        OruController& c = OruController::controller();
        // These pairs have to match handleControls(), since they are the key hints drawn on the
        // buttons. The options key appears twice because it opens the options on the title page
        // but continues a game on a mode page.
        const std::pair<const char*, ControllerFeature*> KEYS[] = {{"continueBtn.key", &c.options},
                                                                   {"newGameBtn.key", &c.next},
                                                                   {"playBtn.key", &c.next},
                                                                   {"optionsBtn.key", &c.options},
                                                                   {"achieveBtn.key", &c.achievs},
                                                                   {"hiscoresBtn.key", &c.hiscores},
                                                                   {"backBtn.key", &c.back},
                                                                   {"continueDialogue.infoBack", &c.back},
                                                                   {"continueDialogue.backBtn.key", &c.back},
                                                                   {"continueDialogue.okBtn.key", &c.next},
                                                                   {"newDialogue.infoBack", &c.back},
                                                                   {"newDialogue.backBtn.key", &c.back},
                                                                   {"newDialogue.okBtn.key", &c.next},
                                                                   {"loggingIn.infoBack", &c.back},
                                                                   {"loggingIn.backBtn.key", &c.back}};
        for (const auto& [path, feature] : KEYS)
            display->add(screenPlayer.get(), path, feature);
    }
    ControlManager::update(true);
    if (ControlManager::isSimpleControls) showTitleState(titleState = 1);

    screenPlayer->render();
    if (Audio::music) Audio::music->playLongAudioID(OruMusic::MENU);
    // Shared settings that outlive this screen are put back for the menu: whatever the last game
    // left in them must not carry over. exitStart() turns quitTitleEnabled on again for the next
    // screen.
    OruConfig::SHORT_GAME = false;
    MouseControlManager::mouseEnabled = true;
    PauseOverlay::quitTitleEnabled = false;
    irisIn(0, 0, 0.8);
    // Entered without a sound. hideOverlay() then enters the same state once more, which also
    // stays silent, because the title plays its back sound only when coming from the mode select.
    setState(STATE_TITLE, false);
    hideOverlay(false);
    OruGameStats::save();
    // Comes last because the answer may arrive inside the call, and onLogin() needs the player and
    // the page to be ready.
    askSignIn();
}

void TitleScreen::exitStart(AbstractScreen* newScreen) {
    // Set before the base class starts the exit, so that an answer arriving from then on is
    // already ignored by onLogin().
    _leaving = true;
    IrisScreen::exitStart(newScreen);
    PauseOverlay::quitTitleEnabled = true;
}

void TitleScreen::askSignIn() {
    // Set before the request, since onLogin() clears it: the other way round, an answer given
    // during the call would leave the title marked as logging in for good.
    _loggingIn = true;
    auto answer = guarded(std::function<void(bool)>([this](bool ok) { onLogin(ok); }));
    // No way to sign in, or one already under way for someone else: either way no answer will come for
    // this request, so the title answers itself as failed instead of waiting for ever.
    if (!API::loginMethod || !API::loginMethod(answer)) onLogin(false);
}

void TitleScreen::onLogin(bool success) {
    if (_leaving || !screenPlayer) return;
    // The wishes are copied first because hideOverlay() clears them through hideDialogues(). If
    // neither is set, nobody is waiting: a failure then passes without a message, and a success
    // only shows the gamecenter button.
    bool achieves = _waitingForAchieves, scores = _waitingForScores;
    _waitingForAchieves = _waitingForScores = false;
    _loggingIn = false;
    if (success) {
        screenPlayer->setVisible(gameCenterShown(), "gamecenter");
        if (achieves || scores) {
            hideOverlay(false);
            if (achieves)
                showAchievements();
            else
                showHighScores();
        }
    } else if (achieves || scores) {
        // The waiting dialogue is closed before the failure is shown, so the second overlay starts
        // from a normal page. Both use the loggingIn clip, on frame 1 while waiting and on frame 2
        // after a failure.
        hideOverlay(false);
        showOverlay(OVERLAY_LOGIN_FAILED);
    }
}

// Opens the board when there is one. Otherwise it shows the waiting dialogue and leaves a wish for
// onLogin(), which calls this method again after a successful sign-in.
void TitleScreen::showHighScores() {
    if (API::highscores) {
        play(SOUND_CONFIRM);
        API::highscores->showHighscores(OruConfig::HISCORE_BOARD_ID);
        return;
    }
    showOverlay(OVERLAY_LOGGING_IN);
    // Has to be set before askSignIn(), whose answer may come at once and would otherwise find
    // nobody waiting.
    _waitingForScores = true;
    // A request already running, such as the one made on entry, will serve this wish too, so no
    // second one is sent.
    if (!_loggingIn) askSignIn();
}

// Works like showHighScores(), but the list itself is opened by the base class.
void TitleScreen::showAchievements() {
    if (API::achievements) {
        PausableScreen::showAchievements();
        return;
    }
    showOverlay(OVERLAY_LOGGING_IN);
    _waitingForAchieves = true;
    if (!_loggingIn) askSignIn();
}

// Also used to refresh the current page, when newState equals state. It starts with every area
// off, so each case has to enable all that its page needs. The part after the switch depends on
// selectedMode, which the cases must have settled by then.
void TitleScreen::setState(int newState, bool action) {
    screenClick->setAllEnabled(false);
    int oldState = state;
    state = newState;
    screenClick->setEnabled("gamecenter", gameCenterShown());
    auto enable = [&](std::initializer_list<const char*> paths) {
        for (const char* p : paths)
            screenClick->setEnabled(p, true);
    };
    switch (newState) {
    case STATE_TITLE:
        selectedMode = 0;
        screenPlayer->gotoAndStop(1);
        ControlManager::update(true);
        enable({"playBtn", "optionsBtn", "achieveBtn", "hiscoresBtn"});
        // A maker's page without an address is no link at all.
        screenClick->setEnabled("qorButtonNone", !OruConfig::WRENFOLD_URL.empty());
        screenPlayer->setVisible(!OruConfig::WRENFOLD_URL.empty(), "qorButtonNone");
        if (action && oldState == STATE_SELECT) play(SOUND_BACK);
        // The highlight goes back to the first button each time the title page is entered, and
        // also when a dialogue over it is closed.
        if (ControlManager::isSimpleControls) showTitleState(titleState = 1);
        break;
    case STATE_SELECT:
        selectedMode = 0;
        screenPlayer->gotoAndStop(2);
        ControlManager::update(true);
        for (const GameMode& m : GameModes::all()) {
            screenClick->setEnabled(m.title.button, true);
            // The best rank serves directly as the frame number of the mode's rank clip.
            screenPlayer->gotoAndStop(OruGameStats::statsOf(m.type).bestRank, m.title.rankClip);
        }
        enable({"backBtn"});
        if (action) play(oldState == STATE_TITLE ? SOUND_CONFIRM : SOUND_BACK);
        break;
    case STATE_NEW_CONTINUE:
        // There is no frame for this state: it stays on the page of selectedMode, which must have
        // been set by a mode page before. From the holidays page, state becomes 7 while
        // selectedMode and the frame stay 5.
        screenPlayer->gotoAndStop(selectedMode);
        ControlManager::update(true);
        enableModePages();
        showSelectionState(selectionState = 1);
        if (action) play(SOUND_CONFIRM);
        break;
    default:
        // The mode pages: the state number is both the film's frame and the new selectedMode, so
        // STATE_RETRO shows frame 6. Adding a page means keeping these numbers in step.
        screenPlayer->gotoAndStop(newState);
        ControlManager::update(true);
        enableModePages();
        selectedMode = newState;
        // 3 is neither new game (1) nor continue (2), so showSelectionState() leaves both buttons
        // unlit until the player moves down to them.
        if (ControlManager::isSimpleControls) showSelectionState(selectionState = 3);
        if (action) play(oldState == STATE_SELECT ? SOUND_CONFIRM : SOUND_MOVE);
        break;
    }
    // Cleared for every state, so the title and the mode select, which have no mode, keep an empty
    // list and playMoan() does nothing there.
    _moans.clear();
    const GameMode* page = GameModes::ofTitlePage(selectedMode);
    screenPlayer->setVisible(page && !page->newGame, "notPlayable");
    if (const GameMode* mode = page) {
        bool save = hasSave(selectedMode);
        // Runs after enableModePages(), so a mode without a saved game ends with its continue
        // button both hidden and dead.
        screenClick->setEnabled("continueBtn", save);
        screenPlayer->setVisible(save, "continueBtn");
        setTime(OruGameStats::statsOf(mode->type).bestTime);
        const std::vector<const char*> badges = GameModes::badges(mode->type);
        // Badge clips count from 1: the first badge goes to ach1, the second to ach2.
        for (size_t i = 0; i < badges.size(); ++i)
            setAchievement(badges[i], "ach" + std::to_string(i + 1));
        // Builds the file names from the prefix and a number from 1 up to the mode's count. A
        // count of 0 adds none.
        for (int n = 1; n <= mode->title.moans; ++n)
            _moans.push_back(mode->title.moanPrefix + std::to_string(n) + ".mp3");
    }
    // Both animations start again from frame 1 at every state change and play through once instead
    // of looping.
    for (const char* anim : {"sign", "ghost"}) {
        screenPlayer->setLooping(KavuPlayer::LOOPING_NONE, anim);
        screenPlayer->gotoAndPlay(1, anim, true);
    }
    playMoan();
}

void TitleScreen::playMoan() {
    // The empty test also keeps the random pick below from being asked for a number out of none.
    if (_moans.empty() || !Audio::speech) return;
    Audio::speech->playShortAudioFile(
        _moans[static_cast<size_t>(Random::below(static_cast<int>(_moans.size())))], 0.5);
}

void TitleScreen::setTime(int64_t ms) {
    // The display has three digits for minutes, two for seconds and three for milliseconds.
    // 59999999 ms is 999 minutes, 59 seconds and 999 ms, the largest time that fits; one more
    // would need a fourth minute digit, so all digits go to frame 11 instead.
    if (ms > 59999999) {
        for (const char* d : {"mins1", "mins2", "mins3", "secs1", "secs2", "ms1", "ms2", "ms3"})
            screenPlayer->gotoAndStop(11, d);
        return;
    }
    DigitDisplay::setTime(*screenPlayer, ms);
}

// Hides the badge when there is no achievements service or it does not know the name. Otherwise
// frame 2 stands for a progress of 1 or more and frame 1 for anything less.
void TitleScreen::setAchievement(const std::string& name, const std::string& path) {
    AchievementData* data = API::achievements ? API::achievements->getByName(name) : nullptr;
    screenPlayer->setVisible(data != nullptr, path);
    if (data) screenPlayer->gotoAndStop(data->progress >= 1 ? 2 : 1, path, true);
}

void TitleScreen::highlight(const std::string& button, bool lit) {
    screenPlayer->gotoAndStop(lit ? 2 : 1, button);
    // Frame 0 means there is no key picture to show, either because the button is unlit or because
    // the feature has none for the current controls. The hint is then hidden.
    int frame = lit ? ControlManager::getFeatureFrame(OruController::controller().next) : 0;
    screenPlayer->setVisible(frame > 0, button + ".key");
    if (frame > 0) screenPlayer->gotoAndStop(frame, button + ".key");
}

// Counts from 1, in the order of BUTTONS, which the switch in handleControls() follows as well: 3
// lights achieveBtn, and pressing next there opens the achievements.
void TitleScreen::showTitleState(int n) {
    const char* const BUTTONS[] = {"playBtn", "optionsBtn", "achieveBtn", "hiscoresBtn"};
    for (int i = 0; i < 4; ++i)
        highlight(BUTTONS[i], i + 1 == n);
}

void TitleScreen::showSelectionState(int n) {
    highlight("newGameBtn", n == 1);
    highlight("continueBtn", n == 2);
}

void TitleScreen::showOverlay(int overlay) {
    // Set before anything else, because confirmOverlay() reads it to tell continue from new game,
    // also on the short way just below.
    overlayState = overlay;
    if ((overlay == OVERLAY_CONTINUE || overlay == OVERLAY_NEW_GAME) &&
        GameModes::ofTitlePage(selectedMode) && !hasSave(selectedMode)) {
        // Without a saved game there is nothing to ask: a new game starts at once.
        confirmOverlay();
        return;
    }
    // Makes the dialogue modal: the page behind takes no clicks until hideOverlay() enters the
    // state again and enables its areas.
    screenClick->setAllEnabled(false);
    screenPlayer->setVisible(true, "blackout");
    switch (overlay) {
    case OVERLAY_CONTINUE:
        screenPlayer->setVisible(true, "continueDialogue");
        screenClick->setEnabled("continueDialogue.backBtn", true);
        screenClick->setEnabled("continueDialogue.okBtn", true);
        break;
    case OVERLAY_NEW_GAME:
        screenPlayer->setVisible(true, "newDialogue");
        screenClick->setEnabled("newDialogue.backBtn", true);
        screenClick->setEnabled("newDialogue.okBtn", true);
        if (const GameMode* mode = GameModes::ofTitlePage(selectedMode))
            screenPlayer->gotoAndStop(mode->title.locationFrame, "newDialogue.location");
        break;
    case OVERLAY_LOGGING_IN:
    case OVERLAY_LOGIN_FAILED:
        screenPlayer->setVisible(true, "loggingIn");
        screenPlayer->gotoAndStop(overlay == OVERLAY_LOGGING_IN ? 1 : 2, "loggingIn");
        screenClick->setEnabled("loggingIn.backBtn", true);
        break;
    default:
        break;
    }
    play(SOUND_CONFIRM);
}

void TitleScreen::hideDialogues() {
    overlayState = OVERLAY_NONE;
    for (const char* p : {"blackout", "continueDialogue", "newDialogue", "loggingIn"})
        screenPlayer->setVisible(false, p);
    // Backing out of the sign-in dialogue drops the wish but not the request. _loggingIn stays
    // set, and the late answer opens nothing unless the player asks again meanwhile.
    _waitingForAchieves = _waitingForScores = false;
}

void TitleScreen::hideOverlay(bool action) {
    hideDialogues();
    // Entering the same state again brings back the click areas that showOverlay() switched off.
    // It also restarts the animations and may play a moan.
    setState(state, true);
    if (action) play(SOUND_BACK);
}

void TitleScreen::confirmOverlay() {
    play(SOUND_CONFIRM);
    const GameMode* mode = GameModes::ofTitlePage(selectedMode);
    // Copied because hideDialogues() resets overlayState before the choice is used for the last
    // time.
    int chosen = overlayState;
    // The sign-in dialogues and a page without a mode have no game to start, so the method ends
    // here with the dialogue still up.
    if ((chosen != OVERLAY_CONTINUE && chosen != OVERLAY_NEW_GAME) || !mode) return;
    GameMode::ScreenMaker make = chosen == OVERLAY_CONTINUE ? mode->continueGame : mode->newGame;
    if (!make) {
        hideOverlay();
        gw::logLine("[TitleScreen.confirmOverlay] this mode cannot be played in this build");
        return;
    }
    // The title leaves behind its iris: the confirm is the one sound, without the page's own and a moan.
    hideDialogues();
    // Chosen before the statistics are loaded or reset, since those calls are not told the mode
    // and the game that follows is of this type.
    OruGameStats::gameType = mode->type;
    if (chosen == OVERLAY_CONTINUE) {
        OruGameStats::load();
    } else {
        OruGameStats::reset();
        OruGameStats::save();
    }
    // The new screen is made only now, after the statistics are loaded or cleared, so its
    // constructor already finds them in their final state.
    irisOut(make(), mode->title.irisX, 0);
}

void TitleScreen::onClickScreen(const std::string& path) {
    // A click during the closing iris could start a second change of screen, and one under the
    // pause overlay would reach the page behind it.
    if (irisingOut || isPaused) return;
    if (path == "playBtn") {
        setState(STATE_SELECT);
    } else if (path == "continueBtn") {
        showOverlay(OVERLAY_CONTINUE);
    } else if (path == "newGameBtn") {
        showOverlay(OVERLAY_NEW_GAME);
    } else if (path == "optionsBtn") {
        showOptions();
    } else if (path == "achieveBtn") {
        showAchievements();
    } else if (path == "hiscoresBtn") {
        showHighScores();
    } else if (path == "backBtn") {
        // Goes back one step at a time: from new-or-continue (7) to its mode's page, from there to
        // the mode select (2), and from there to the title (1).
        if (state == STATE_SELECT)
            setState(STATE_TITLE);
        else if (state == STATE_NEW_CONTINUE)
            setState(selectedMode);
        else if (GameModes::ofTitlePage(state))
            setState(STATE_SELECT);
    } else if (const GameMode* mode = modeButton(path)) {
        setState(mode->title.state);
    } else if (path == "continueDialogue.backBtn" || path == "newDialogue.backBtn" ||
               path == "loggingIn.backBtn") {
        hideOverlay();
    } else if (path == "continueDialogue.okBtn" || path == "newDialogue.okBtn") {
        confirmOverlay();
    } else if (path == "qorButtonNone") {
        gw::Browser::open(OruConfig::WRENFOLD_URL);
    } else if (path == "gamecenter") {
        gw::logLine("[TitleScreen.onClickScreen]");
        if (gameCenterShown()) API::api->showAPI();
    }
}

void TitleScreen::update() {
    if (isRunning) updateMenu([this] { handleControls(); });
}

void TitleScreen::handleControls() {
    OruController& c = OruController::controller();
    // Turns the analogue stick into left and right presses, with 0.9 as the threshold each way. At
    // exactly 0 the step is skipped, so a resting stick does not touch the two features. The
    // vertical axis works the same way.
    if (c.moveX.value() != 0) {
        c.moveX.setToBinary(c.left, -0.9, false);
        c.moveX.setToBinary(c.right, 0.9, true);
    }
    if (c.moveY.value() != 0) {
        c.moveY.setToBinary(c.up, -0.9, false);
        c.moveY.setToBinary(c.down, 0.9, true);
    }
    bool simple = ControlManager::isSimpleControls;
    // Tested before the back key in the conditions below. While a guard is false, the short
    // circuit leaves the key's release unconsumed.
    bool guard = c.noOptionsAchieves(), guard3 = c.noHiscoresOptionsAchieves();

    if (overlayState != OVERLAY_NONE) {
        if (c.next.consumeJustOff())
            confirmOverlay();
        else if (guard && c.back.consumeJustOff())
            hideOverlay();
        // Returns even when no key was used, so that input never reaches the page under a
        // dialogue.
        return;
    }
    // With full controls each action has its own key. Simple controls have too few, so the branch
    // after this one moves a highlight over the four buttons and lets next press the lit one.
    if (state == STATE_TITLE && !simple) {
        if (c.next.consumeJustOff())
            setState(STATE_SELECT);
        else if (c.hiscores.consumeJustOff())
            showHighScores();
        else if (c.options.consumeJustOff())
            showOptions();
        else if (c.achievs.consumeJustOff())
            showAchievements();
        else if (guard3 && (c.quit.consumeJustOff() || c.back.consumeJustOff()))
            showQuit();
    } else if (state == STATE_TITLE) {
        bool scores = API::highscores != nullptr;
        if (c.next.consumeJustOn()) {
            switch (titleState) {
            case 1:
                setState(STATE_SELECT);
                break;
            case 2:
                showOptions();
                break;
            case 3:
                showAchievements();
                break;
            default:
                showHighScores();
                break;
            }
        } else if (c.down.consumeJustOn() || c.right.consumeJustOn()) {
            play(SOUND_MOVE);
            int n = titleState + 1;
            // Wraps around the four buttons and leaves out the fourth, the high scores, when there
            // is no leaderboard. Without one, 3 goes on to 1.
            if (n > 4) n = 1;
            if (n == 4 && !scores) n = 1;
            showTitleState(titleState = n);
        } else if (c.up.consumeJustOn() || c.left.consumeJustOn()) {
            play(SOUND_MOVE);
            int n = titleState - 1;
            // The same circle backwards: from 1 it reaches 0, which wraps to 4, or to 3 when there
            // is no leaderboard.
            if (n < 1) n = 4;
            if (n == 4 && !scores) n = 3;
            showTitleState(titleState = n);
        } else if (guard && c.back.consumeJustOff()) {
            showQuit();
        }
    } else if (state == STATE_SELECT) {
        // Keys have no highlight on the mode select: next, left and right all open the train page,
        // and the other modes are reached from there. A click can open any of them directly.
        if (c.next.consumeJustOff() || c.left.consumeJustOn() || c.right.consumeJustOn())
            setState(STATE_TRAIN);
        else if (guard && c.back.consumeJustOff())
            setState(STATE_TITLE);
    } else if (const GameMode* mode = GameModes::ofTitlePage(state)) {
        if (c.next.consumeJustOff()) {
            if (simple)
                setState(STATE_NEW_CONTINUE);
            else
                showOverlay(OVERLAY_NEW_GAME);
        } else if (guard && c.back.consumeJustOff()) {
            setState(STATE_SELECT);
        } else if (c.options.consumeJustOff()) {
            // The release is used up even without a saved game, and then nothing happens.
            if (hasSave(state)) showOverlay(OVERLAY_CONTINUE);
        } else if (c.left.consumeJustOn()) {
            // Each mode names its own neighbours, so the order of the pages lies in the mode table
            // and not in the state numbers.
            setState(GameModes::of(mode->title.left)->title.state);
        } else if (c.right.consumeJustOn()) {
            setState(GameModes::of(mode->title.right)->title.state);
        } else if (simple && c.down.consumeJustOn()) {
            setState(STATE_NEW_CONTINUE);
        }
    } else if (state == STATE_NEW_CONTINUE) {
        if (c.next.consumeJustOff()) {
            if (selectionState == 1)
                showOverlay(OVERLAY_NEW_GAME);
            else if (selectionState == 2 && hasSave(selectedMode))
                showOverlay(OVERLAY_CONTINUE);
        } else if ((guard && c.back.consumeJustOff()) || c.up.consumeJustOn()) {
            setState(selectedMode);
        } else if (c.left.consumeJustOn() || c.right.consumeJustOn()) {
            play(SOUND_MOVE);
            // With only two buttons, left and right do the same: 1 becomes 2, and anything else
            // becomes 1.
            showSelectionState(selectionState = selectionState == 1 ? 2 : 1);
        }
    }
}
