#pragma once

#include "platform/runtime/Stage.h"
#include "platform/signal/Signal.h"

#include <functional>
#include <string>

union SDL_Event;

namespace gw {

struct RuntimeOptions {
    std::string title = "Gloomwick";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool manualClock = false; // tests: time moves only through step()
    bool window = true;       // false: no window and no GL context (pure logic tests)
};

// The application runtime over SDL2: one window with an OpenGL 3.3 core context, the event pump, the frame
// events at 60 per second, timers and the main-thread queue.
class Runtime {
public:
    static bool init(const RuntimeOptions& options = {});
    static void shutdown();
    static bool initialised();
    static Stage& stage();
    static bool hasGL();

    // Runs frames until quit() or the window closes: 60 a second, sleeping between them.
    static void run();
    static void quit();
    // One frame: advances the clock by ms under the manual clock, pumps events, runs due timers and queued
    // callbacks, dispatches enterFrame, then afterFrame (the renderer), then presents. Nothing is drawn or
    // presented while the window is minimised or hidden.
    static void step(double ms = 1000.0 / 60.0);

    // Called after the frame handlers, before the frame is presented: the renderer draws here.
    static Signal<>& afterFrame();
    // Platform modules that read SDL events themselves (game controllers) hook in here.
    static Connection addEventHook(std::function<void(const SDL_Event&)> hook);
    // Presents the frame; without a screen to present on (the offscreen driver) it finishes the frame's
    // drawing instead.
    static void swapBuffers();
    // How long the last frame waited for its drawing to finish (0 when it was presented on a screen): what
    // the frame spent on the GPU side beyond its own work.
    static double finishWaitMs();
};

} // namespace gw
