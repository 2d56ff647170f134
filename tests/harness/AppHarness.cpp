/*
 * Runs an application inside the test process and drives it by hand. The constructor sets the
 * folders, resets the managers and starts the runtime; boot() then starts the app on the runtime's
 * stage, frame() moves time on, and input is dispatched straight into the stage's channels between
 * frames. The destructor undoes this in turn. Folders, managers and runtime are process-wide, so
 * only one harness should be alive at a time.
 */
#include "harness/AppHarness.h"

#include "harness/TempFolder.h"
#include "platform/runtime/Workers.h"

#include "framework/apis/API.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "platform/gameinput/GameInput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/Workers.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/OperatingSystem.h"
#include "platform/services/PlayGames.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/tween/Tween.h"

#include <fstream>

namespace {
// Every process-wide manager back to its start, so each boot begins clean.
void resetManagers() {
    // Runs once the new folders are set and before the runtime starts, and again after the app is
    // destroyed and before the runtime shuts down. A new process-wide manager belongs in this
    // list, or its state carries over into the next boot.
    ResizableStage::reset();
    FrameTime::reset();
    TextureManager::reset();
    AssetManager::reset();
    Audio::reset();
    API::reset();
    KavuPlayerController::reset();
    KavuClick::reset();
    gw::KeyValueStore::reset();
    // The stand-ins keep the account and the connection in memory; the next boot reads its own storage.
    gw::GoogleSignIn::reset();
    gw::PlayGames::reset();
    gw::ReviewPrompt::reset();
    gw::Device::reset();
    gw::OperatingSystem::reset();
    gw::Timers::reset();
    // The wipes' clock too: one left from the boot before would end the next boot's first tween at once.
    gw::Tweens::reset();
}

} // namespace

AppHarness::AppHarness() : AppHarness(Options{}) {}

AppHarness::AppHarness(Options options) : _options(std::move(options)) {
    _log = std::make_unique<gw::LogCapture>();
    // An empty path means the harness makes the folder and deletes it at the end. A folder given
    // by the caller is left alone, so a second harness can boot on the storage the first one
    // wrote.
    _ownsAppDir = _options.appDir.empty();
    _ownsStorageDir = _options.storageDir.empty();
    _appDir = _ownsAppDir ? freshTempFolder("app") : _options.appDir;
    _storageDir = _ownsStorageDir ? freshTempFolder("storage") : _options.storageDir;
    gw::Files::setAppDir(_appDir);
    gw::Files::setStorageDir(_storageDir);
    resetManagers();
    gw::Clock::reset();

    gw::RuntimeOptions ro;
    ro.width = _options.width;
    ro.height = _options.height;
    // Time moves only by the milliseconds passed to frame(), so a run does not depend on real
    // time.
    ro.manualClock = true;
    ro.window = _options.gl;
    // A failed start is kept rather than thrown; the test asks ready() before it boots anything.
    _ready = gw::Runtime::init(ro);
}

AppHarness::~AppHarness() {
    // The controller and the app go first, while the runtime and the managers they may use still
    // exist.
    _gamepad.reset();
    _app.reset();
    gw::GameInput::reset();
    resetManagers();
    gw::Runtime::shutdown();
    gw::Clock::useManual(false);
    gw::Files::setAppDir({});
    gw::Files::setStorageDir({});
    // With an error code a failed removal is ignored instead of thrown, which matters because an
    // exception leaving a destructor ends the process.
    std::error_code ec;
    if (_ownsAppDir) std::filesystem::remove_all(_appDir, ec);
    if (_ownsStorageDir) std::filesystem::remove_all(_storageDir, ec);
}

void AppHarness::writeAppFile(const std::string& relativePath, const std::string& content) {
    auto path = _appDir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

gw::Stage& AppHarness::stage() const {
    return gw::Runtime::stage();
}

void AppHarness::frame(double ms) {
    if (_options.settleWorkers) {
        // An answer taken here may start another job, so the count is read again after each wait.
        // The drain after the loop takes answers that were already queued when the count reached
        // zero.
        while (gw::Workers::busy() > 0)
            gw::MainQueue::waitAndDrain(50);
        gw::MainQueue::drain();
    }
    gw::Runtime::step(ms);
}

void AppHarness::frames(int count, double ms) {
    for (int i = 0; i < count; ++i)
        frame(ms);
}

bool AppHarness::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame; the
    // last test after the loop sees the effect of the final frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

bool AppHarness::runUntilDecoded(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        // A frame runs only when the wait returns false. A turn that took an answer goes straight
        // back to the condition but still counts towards maxFrames, so fewer frames than that may
        // run.
        if (!gw::MainQueue::waitAndDrain(2)) frame();
    }
    return condition();
}

void AppHarness::keyDown(uint32_t keyCode) {
    gw::KeyEvent e;
    e.keyCode = keyCode;
    stage().keyDown.dispatch(e);
}

void AppHarness::keyUp(uint32_t keyCode) {
    gw::KeyEvent e;
    e.keyCode = keyCode;
    stage().keyUp.dispatch(e);
}

void AppHarness::tapKey(uint32_t keyCode) {
    keyDown(keyCode);
    // The frame in between lets a game that reads its keys once a frame see the key held. The
    // release is read only in the next frame the caller runs.
    frame();
    keyUp(keyCode);
}

void AppHarness::pointer(gw::EventChannel<gw::PointerEvent>& channel, float x, float y, bool down) {
    gw::PointerEvent p;
    p.stageX = x;
    p.stageY = y;
    // Movement is measured from the last pointer event of any kind, starting at (0, 0). A first
    // event at (100, 50) reports a movement of (100, 50), and a press at a new place carries one
    // too.
    p.movementX = x - _lastX;
    p.movementY = y - _lastY;
    p.buttonDown = down;
    _lastX = x;
    _lastY = y;
    channel.dispatch(p);
}

void AppHarness::mouseMove(float x, float y) {
    pointer(stage().mouseMove, x, y, false);
}
void AppHarness::mouseDown(float x, float y) {
    pointer(stage().mouseDown, x, y, true);
}
void AppHarness::mouseUp(float x, float y) {
    pointer(stage().mouseUp, x, y, false);
}

void AppHarness::click(float x, float y) {
    mouseDown(x, y);
    frame();
    mouseUp(x, y);
}

void AppHarness::touch(int id, float x, float y, gw::TouchEvent::Phase phase) {
    gw::TouchEvent t;
    t.touchPointID = id;
    t.stageX = x;
    t.stageY = y;
    t.phase = phase;
    // Id 0 is the primary finger, so a test with a single touch should use it. A phase other than
    // Begin or Move goes to the end channel.
    t.isPrimaryTouchPoint = id == 0;
    auto& channel = phase == gw::TouchEvent::Phase::Begin  ? stage().touchBegin
                    : phase == gw::TouchEvent::Phase::Move ? stage().touchMove
                                                           : stage().touchEnd;
    channel.dispatch(t);
}

gw::FakeGamepad& AppHarness::gamepad() {
    // The controller stays until the harness is destroyed, so a test of play without one must not
    // call this.
    if (!_gamepad) _gamepad = std::make_unique<gw::FakeGamepad>();
    return *_gamepad;
}

void AppHarness::resize(int width, int height) {
    stage().setSize(width, height);
}

void AppHarness::setActive(bool active) {
    stage().setActive(active);
}

std::vector<AbstractScreen*> AppHarness::screenStack() const {
    std::vector<AbstractScreen*> out;
    // Before boot, or while the app has no screen manager, the stack is empty rather than an
    // error. The pointers are borrowed and may dangle once frames have removed a screen.
    if (!_app || !_app->screenManager()) return out;
    for (std::size_t i = 0; i < _app->screenManager()->numScreens(); ++i)
        out.push_back(_app->screenManager()->screenAt(i));
    return out;
}

AbstractScreen* AppHarness::currentScreen() const {
    return _app && _app->screenManager() ? _app->screenManager()->currentScreen : nullptr;
}

std::optional<gw::RgbaImage> AppHarness::capture() const {
    // The cast gives null both when nothing is booted and when the app is not a GpuGameBase;
    // either way there is no picture.
    auto* gpu = dynamic_cast<GpuGameBase*>(_app.get());
    return gpu ? gpu->captureFrame() : std::nullopt;
}

bool AppHarness::capturePng(const std::filesystem::path& file) const {
    auto image = capture();
    // Each failure returns before the folder is made, so a missing picture leaves nothing on disk.
    if (!image) return false;
    auto png = gw::encodePng(*image);
    if (!png) return false;
    std::filesystem::create_directories(file.parent_path());
    return gw::Files::writeAtomic(file, *png);
}
