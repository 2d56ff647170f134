/*
 * Starts the game step by step, binds the input tables to the controller and connects saves, audio
 * and achievements to the framework. The constructor puts the build's settings in force, and init
 * then sets what later steps rely on, such as the cheat flag that decides which binding rows are
 * skipped. The hooks from init to setupAudio each end with nextStep, which moves the start-up on;
 * setupScreenManager pushes the first screen instead. The destructor takes back pointers and
 * listeners that shared objects still hold.
 */
#include "game/OruGame.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AchievementPopupOverlay.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kavu/clips/AchievementPopupGraphic.h"
#include "framework/kavu/control/KavuControlDisplay.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/maths/Vector2D.h"
#include "framework/resize/WindowResize.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/save/SaveManager.h"
#include "game/BuildProfile.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/BuildingHaunts.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "game/town/pause/PauseOverlay.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/BuildingSpecials.h"
#include "game/town/physics/BuildingPhysics.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <cctype>

using C = OruController;

// Rows name a control by pointer to member, so the tables need no controller to exist yet. One key
// may drive several controls: "s" is possess, unpossess and next at once. A third value of true
// marks a row for cheats.
const std::vector<OruGame::Binding> OruGame::KEYBOARD_BINDINGS = {
    {&C::left, {"left"}},
    {&C::right, {"right"}},
    {&C::up, {"up"}},
    {&C::down, {"down"}},
    {&C::possess, {"s", "space"}},
    {&C::unpossess, {"s", "space"}},
    {&C::action1, {"d"}},
    {&C::action2, {"w"}},
    {&C::action3, {"a"}},
    {&C::next, {"s"}},
    {&C::back, {"d"}},
    {&C::hiscores, {"d"}},
    {&C::options, {"a"}},
    {&C::achievs, {"w"}},
    {&C::pause, {"p"}},
    {&C::quit, {"escape"}},
    {&C::cheat, {"enter"}, true},
};

// Possess and unpossess sit on separate keys here, unlike in the keyboard table. In the
// development environment the mobile build applies both tables.
const std::vector<OruGame::Binding> OruGame::MOBILE_BUTTON_BINDINGS = {
    {&C::left, {"left"}},     {&C::right, {"right"}},
    {&C::up, {"up"}},         {&C::down, {"down"}},
    {&C::possess, {"enter"}}, {&C::unpossess, {"back", "backspace"}},
    {&C::next, {"enter"}},    {&C::back, {"back", "backspace"}},
    {&C::cheat, {"i"}, true},
};

namespace {
// The pad's controls that every build binds alike.
std::vector<OruGame::Binding> padBindings(std::vector<OruGame::Binding> extra) {
    std::vector<OruGame::Binding> table = {
        {&C::left, {"dpad_left"}},      {&C::right, {"dpad_right"}},      {&C::up, {"dpad_up"}},
        {&C::down, {"dpad_down"}},      {&C::moveX, {"stick_left_x"}},    {&C::moveY, {"stick_left_y"}},
        {&C::possess, {"action_down"}}, {&C::unpossess, {"action_down"}}, {&C::action1, {"action_right"}},
        {&C::action2, {"action_up"}},   {&C::action3, {"action_left"}},   {&C::next, {"action_down"}},
        {&C::back, {"action_right"}},   {&C::hiscores, {"action_right"}}, {&C::options, {"action_left"}},
        {&C::achievs, {"action_up"}},
    };
    table.insert(table.end(), extra.begin(), extra.end());
    return table;
}
} // namespace

const std::vector<OruGame::Binding> OruGame::GAME_INPUT_BINDINGS = padBindings(
    {{&C::pause, {"meta_start", "meta_options"}}, {&C::cheat, {"meta_select", "meta_share"}, true}});

// Has no cheat row, so the mobile build's pad leaves the cheat control unbound even when CHEATS_ON
// is true.
const std::vector<OruGame::Binding> OruGame::MOBILE_GAME_INPUT_BINDINGS =
    padBindings({{&C::pause, {"meta_start"}}});

OruGame::OruGame(bool startsFullScreen) : OruGame(BuildProfile::DESKTOP, startsFullScreen) {}

// Keeps a reference to the row, not a copy, so the row must outlive the game, as the static rows
// of BuildProfile do.
OruGame::OruGame(const BuildProfile& profile, bool startsFullScreen)
    : GpuGameBase(1280, 720, 80000, 80000, false, startsFullScreen), _profile(profile) {
    _profile.applySettings(isDevEnvironment);
}

OruGame::~OruGame() {
    // The shared overlay goes with the game: left to the statics' teardown at exit, it would hand its clip's
    // states back to pools that are already gone.
    if (AbstractPauseOverlay* overlay = PausableScreen::pauseOverlay()) overlay->graphic().removeFromParent();
    PausableScreen::reset();
    // Null when setupKeyboard never ran, as in the mobile build outside the development
    // environment.
    if (_fullScreenKey) KeyboardControlManager::unregisterKeyPress("f", _fullScreenKey);
    // The game owns the popup while the service holds a bare pointer to it, so the pointer is
    // cleared before _popup is destroyed, and only if it still points to this popup.
    if (API::achievements && API::achievements->popup == _popup.get()) API::achievements->popup = nullptr;
}

// Puts an underscore before each capital except a leading one: "GhostTown" becomes "GHOST_TOWN",
// and "ABTest" becomes "A_B_TEST". A space is kept as it is. The casts to unsigned char are needed
// because isupper and toupper are undefined for negative character values.
std::string OruGame::achievementID(const std::string& name) {
    std::string id;
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) && !id.empty()) id += '_';
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return id;
}

void OruGame::init() {
    addDebugLine("[OruGame.init] start");
    if (gw::NativeWindow* window = _stage->nativeWindow()) WindowResize::addWindow(window, _stage, 1.5);
    addDebugLine("[OruGame.init] 1");
    KavuFormatter::registerClasses();
    BuildingData::registerClasses();
    OruGameStats::registerClasses();
    AssetManager::registerClasses();
    addDebugLine("[OruGame.init] 2");
    Vector2D::fillPool(10000);
    // Every building of the game is made with all of the town's parts.
    Building::makePhysics = BuildingPhysics::make;
    Building::makeHauntables = BuildingHauntables::make;
    BuildingHaunts::install();
    BuildingPeople::install();
    BuildingSpecials::install();
    BuildingAnimals::install();
    ControlManager::init(_stage, true, true, true);
    addDebugLine("[OruGame.init] 3");
    SaveManager::setSaveMethod(std::make_unique<FileSaveMethod>());
    _profile.applyPauseSwitches(isDevEnvironment);
    // The game's own overlay, unless one was put in place before start-up.
    if (!AbstractPauseOverlay::factory) PauseOverlay::install();
    auto cheats = gw::Files::resolveAppUrl("app:/cheats.txt");
    // Must be settled before setupControls: applyKeys and applyGameInput read the flag while
    // binding, so a cheats.txt added later does not change the bindings of this run. A path that
    // cannot be resolved counts as no file.
    OruConfig::CHEATS_ON = cheats && gw::Files::exists(*cheats);
    OruGameStats::setUIScale(1);
    setupReviewPrompt();
    addDebugLine("[OruGame.init] complete");
    nextStep();
}

void OruGame::applyKeys(const std::vector<Binding>& table) {
    OruController& controller = OruController::controller();
    KeyboardControlManager::registerController(controller);
    for (const Binding& b : table) {
        if (b.cheatsOnly && !OruConfig::CHEATS_ON) continue;
        // In controller.*b.control the plain dot binds first: b.control is read, then applied to
        // the controller.
        for (const std::string& key : b.inputs)
            KeyboardControlManager::addKey(controller.*b.control, key);
    }
}

// Follows applyKeys with pad controls in place of keys; a change to the cheat rule belongs in
// both.
void OruGame::applyGameInput(const std::vector<Binding>& table) {
    OruController& controller = OruController::controller();
    GameInputControlManager::registerController(controller, 0);
    for (const Binding& b : table) {
        if (b.cheatsOnly && !OruConfig::CHEATS_ON) continue;
        for (const std::string& name : b.inputs)
            GameInputControlManager::addControl(controller.*b.control, name);
    }
}

// The listener is kept because unregistering it in the destructor takes the same one. It captures
// this, so it must not stay registered once the game is gone. The call inside is virtual, so a
// derived class can change what the key does.
void OruGame::setupKeyboard() {
    applyKeys(KEYBOARD_BINDINGS);
    // Not consumed: the key press goes on, and no control listens to "f".
    _fullScreenKey = makeKeyPressListener([this] { onHitFullScreenKey(); });
    KeyboardControlManager::registerKeyPress("f", _fullScreenKey);
}

void OruGame::setupMobileButtons() {
    applyKeys(MOBILE_BUTTON_BINDINGS);
}

void OruGame::setupGameInput() {
    applyGameInput(GAME_INPUT_BINDINGS);
}

void OruGame::setupMobileGameInput() {
    applyGameInput(MOBILE_GAME_INPUT_BINDINGS);
}

void OruGame::onHitFullScreenKey() {
    toggleFullscreen();
}

void OruGame::onToggleFullscreen() {
    // Before the title has read the record there is nothing to keep the choice in.
    if (OruGameStats::hasLoaded()) OruGameStats::save();
}

void OruGame::setupControls() {
    addDebugLine("[OruGame.setupControls] start");
    setupKeyboard();
    addDebugLine("[OruGame.setupControls] 1");
    setupGameInput();
    addDebugLine("[OruGame.setupControls] 2");
    ControlManager::kavuControlDisplay = std::make_unique<KavuControlDisplay>();
    // Whether a controller is connected is asked once, here, and decides only the icons shown
    // first.
    _profile.applyControls(GameInputControlManager::areDevicesFound());
    addDebugLine("[OruGame.setupControls] 3");
    MouseControlManager::mouseEnabled = true;
    // The runtime reports a single touch point as mouse events as well, which is the mode the menus need.
    gw::Device::setMultitouchInputMode("touchPoint");
    addDebugLine("[OruGame.setupControls] complete");
    nextStep();
}

void OruGame::setupAssets() {
    addDebugLine("[OruGame.setupAssets] start");
    _profile.applyAssets();
    addDebugLine("[OruGame.setupAssets] complete");
    nextStep();
}

void OruGame::setupAudio() {
    addDebugLine("[OruGame.setupAudio] start");
    // The tracks are static and owned by Audio, so each assignment also destroys a track left by
    // an earlier game object.
    Audio::music = std::make_unique<AudioTrack>(std::make_unique<OruMusic>(), 0.7);
    Audio::sfx = std::make_unique<AudioTrack>(nullptr, 1);
    Audio::speech = std::make_unique<AudioTrack>(nullptr, 1);
    Audio::ambient = std::make_unique<AudioTrack>(std::make_unique<OruAmbient>(), 1);
    addDebugLine("[OruGame.setupAudio] complete");
    nextStep();
}

// Virtual, so a derived class can start on another screen; the caller takes ownership and passes
// it to pushScreen.
std::unique_ptr<AbstractScreen> OruGame::makeFirstScreen() {
    return std::make_unique<TitleScreen>();
}

void OruGame::setupScreenManager() {
    addDebugLine("[OruGame.setupScreenManager] start");
    // The base version goes first, since _screenManager is used right after it.
    GpuGameBase::setupScreenManager();
    addDebugLine("[OruGame.setupScreenManager] 1");
    _screenManager->pushScreen(makeFirstScreen());
    addDebugLine("[OruGame.setupScreenManager] complete");
}

void OruGame::createAchievements() {
    addDebugLine("[OruGame.setupAchievements] start");
    // With no service to register with, nothing is added. Ids are derived from names, so renaming
    // an achievement in OruConfig also changes its id.
    if (AbstractAchievements* service = _login.registeringAchievements())
        for (const auto& a : OruConfig::ACHIEVEMENTS)
            service->addAchievement(std::string(a.name), achievementID(std::string(a.name)));
    addDebugLine("[OruGame.setupAchievements] complete");
}

void OruGame::onLoadAchievements(bool success) {
    GpuGameBase::onLoadAchievements(success);
    AbstractAchievements* service = API::achievements.get();
    // The game's own popup is made only after a successful load, for a service without one of its
    // own, and only once: a second call finds _popup set and leaves.
    if (!success || !service || service->useAPIPopup || _popup) return;
    _popupGraphic = std::make_unique<AchievementPopupGraphic>();
    // The popup is built on a reference to the graphic, and _popup is declared after _popupGraphic
    // so that it is destroyed first.
    _popup = std::make_unique<AchievementPopupOverlay>(*_popupGraphic, AchievementPopupOverlay::TOP_RIGHT,
                                                       112, 49);
    service->popup = _popup.get();
    if (_screenManager) _screenManager->display.addToOverlay(_popupGraphic.get());
}

void OruGame::setAnimationClockEnabled(bool enabled) {
    KavuPlayerController::enabled = enabled;
    // Switching off leaves the time alone; each call with true resets it, even if the clock was
    // already on.
    if (enabled) KavuPlayerController::resetTime();
}

void OruGame::quitGame() {
    gw::Runtime::quit();
}
