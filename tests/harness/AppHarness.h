#pragma once

#include "framework/base/GpuGameBase.h"
#include "platform/display/RgbaImage.h"
#include "platform/gameinput/FakeGamepad.h"
#include "platform/runtime/Log.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AbstractScreen;

// Boots a real application class headless on the runtime (offscreen GL, dummy audio, manual clock, temporary
// app and storage folders), pumps frames, injects input between frames, reads the screen stack and captures
// the frame.
class AppHarness {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool gl = true;                   // false: no window and no GL context, nothing is drawn
        std::filesystem::path appDir;     // empty: a fresh temporary folder
        std::filesystem::path storageDir; // empty: a fresh temporary folder
        // Each frame first waits for the jobs under way off the main thread (decodes, file reads) and takes
        // their answers, so that a run's course does not depend on how fast the machine is.
        bool settleWorkers = false;
    };

    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    bool ready() const { return _ready; }
    const std::filesystem::path& appDir() const { return _appDir; }
    const std::filesystem::path& storageDir() const { return _storageDir; }
    // Writes a file into the app folder (marker files, assets) before the application boots.
    void writeAppFile(const std::string& relativePath, const std::string& content);

    // Constructs the application on the runtime's stage and starts it, as the executable does.
    template <typename App, typename... Args> App& boot(Args&&... args) {
        auto app = std::make_unique<App>(std::forward<Args>(args)...);
        App& ref = *app;
        _app = std::move(app);
        _app->start(stage());
        return ref;
    }
    GameBase* app() const { return _app.get(); }
    gw::Stage& stage() const;

    // One runtime frame of ms milliseconds: events, timers, the frame event, then drawing.
    void frame(double ms = 1000.0 / 60.0);
    void frames(int count, double ms = 1000.0 / 60.0);
    // Frames until the condition holds; false when it still fails after maxFrames.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // The same for a game whose pictures are decoded on worker threads (the PNG textures of the Android
    // builds): between frames it gives a worker's answer a moment to arrive, so the frames do not run out
    // while a decode is still under way.
    bool runUntilDecoded(const std::function<bool()>& condition, int maxFrames = 6000);

    // Input, delivered as the runtime delivers it between frames; the next frame reads it.
    void keyDown(uint32_t keyCode);
    void keyUp(uint32_t keyCode);
    void tapKey(uint32_t keyCode); // down, one frame, up
    void mouseMove(float x, float y);
    void mouseDown(float x, float y);
    void mouseUp(float x, float y);
    void click(float x, float y);
    void touch(int id, float x, float y, gw::TouchEvent::Phase phase);
    gw::FakeGamepad& gamepad(); // connects one fake controller on first use
    void resize(int width, int height);
    void setActive(bool active);

    // The screens from the bottom of the stack to the top, and the one shown.
    std::vector<AbstractScreen*> screenStack() const;
    AbstractScreen* currentScreen() const;

    std::optional<gw::RgbaImage> capture() const;
    bool capturePng(const std::filesystem::path& file) const;

    const gw::LogCapture& log() const { return *_log; }

private:
    void pointer(gw::EventChannel<gw::PointerEvent>& channel, float x, float y, bool down);

    Options _options;
    bool _ready = false;
    bool _ownsAppDir = false, _ownsStorageDir = false;
    std::filesystem::path _appDir, _storageDir;
    std::unique_ptr<gw::LogCapture> _log;
    std::unique_ptr<GameBase> _app;
    std::unique_ptr<gw::FakeGamepad> _gamepad;
    float _lastX = 0, _lastY = 0;
};
