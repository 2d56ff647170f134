/*
 * Owns the SDL window, its GL context and the stage, and drives the game at 60 frames a second.
 * SDL events are turned into the stage's key, pointer, touch and window events; each frame then
 * runs timers, queued work and enterFrame before it draws and swaps. All of it shares one
 * RuntimeState, which init fills and shutdown empties, so the two can be called in turn more than
 * once. The runtime also works without a window or without GL: the frame logic runs and the swap
 * does nothing.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SdlKeys.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sounds.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gw {

// init points these at the functions below and shutdown sets them back to null, so the stage's
// wishes reach SDL only in between.
extern void (*stageDisplayStateHook)(DisplayState);
extern void (*stageCursorHook)(bool);

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;

// SDL measures a window by its content, while WindowBounds here takes in the frame around it. With
// borders of 30 above and 1 on the other sides, content of 800x600 at (100, 130) is reported as
// 802x631 at (99, 100). The SDL_Window is borrowed and must outlive this object.
class SdlWindow final : public NativeWindow {
public:
    explicit SdlWindow(SDL_Window* w) : _w(w) {}
    WindowBounds bounds() const override {
        WindowBounds b;
        SDL_GetWindowPosition(_w, &b.x, &b.y);
        SDL_GetWindowSize(_w, &b.width, &b.height);
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(_w, &top, &left, &bottom, &right) == 0) {
            b.x -= left;
            b.y -= top;
            b.width += left + right;
            b.height += top + bottom;
        }
        return b;
    }
    void setBounds(const WindowBounds& b) override {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(_w, &top, &left, &bottom, &right);
        // Bounds smaller than the borders would give a size of zero or less, which SDL refuses.
        SDL_SetWindowSize(_w, std::max(1, b.width - left - right), std::max(1, b.height - top - bottom));
        SDL_SetWindowPosition(_w, b.x + left, b.y + top);
    }

private:
    SDL_Window* _w;
};

struct RuntimeState {
    // True once SDL has started, with or without a window.
    bool initialised = false;
    bool quit = false;
    bool sdlVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<SdlWindow> native;
    Stage stage;
    Signal<> afterFrame;
    Signal<const SDL_Event&> hooks;
    bool firstResizePending = false;
    bool minimised = false, hidden = false; // nothing is drawn then
    bool presents = false;                  // the swap shows the frame on a screen
    double finishWaitMs = 0;
    // The bounds last seen, which the next resize event reports as its "before".
    WindowBounds lastBounds;
    float lastPointerX = 0, lastPointerY = 0;
};

RuntimeState& rt() {
    static RuntimeState s;
    return s;
}

void readStageSize() {
    auto& s = rt();
    int w = 0, h = 0;
    // With a context the stage counts drawable pixels, which on a high-DPI display outnumber the
    // window's own units.
    if (s.gl) {
        SDL_GL_GetDrawableSize(s.window, &w, &h);
    } else {
        SDL_GetWindowSize(s.window, &w, &h);
    }
    s.stage.setSize(w, h, false);
}

void onDisplayStateWanted(DisplayState state) {
    auto& s = rt();
    if (!s.window) return;
    Uint32 flags = state == DisplayState::FullScreenInteractive ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // The stage hears of the new state only after SDL accepted it; on failure it keeps the one it
    // had.
    if (SDL_SetWindowFullscreen(s.window, flags) != 0) {
        logLine(std::string("[Runtime.setDisplayState] ") + SDL_GetError());
        return;
    }
    s.stage.setDisplayStateReported(state);
}

void onCursorWanted(bool visible) {
    // The cursor belongs to SDL's video part, which a run without a window never starts.
    if (rt().sdlVideo) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

KeyEvent keyEvent(const SDL_KeyboardEvent& k) {
    KeyEvent e;
    e.keyCode = keyCodeFromSdl(k.keysym.sym, k.keysym.scancode);
    e.keyLocation = keyLocationFromSdl(k.keysym.scancode);
    e.ctrlKey = (k.keysym.mod & KMOD_CTRL) != 0;
    e.shiftKey = (k.keysym.mod & KMOD_SHIFT) != 0;
    e.altKey = (k.keysym.mod & KMOD_ALT) != 0;
    e.repeat = k.repeat != 0;
    // Only keys with a printable ASCII symbol get a charCode; for the rest it stays 0. SDL names
    // letter keys in lower case, so Shift with "a" gives 97 - 32 = 65.
    if (k.keysym.sym >= 32 && k.keysym.sym < 127) {
        e.charCode = static_cast<uint32_t>(k.keysym.sym);
        if (e.shiftKey && e.charCode >= 'a' && e.charCode <= 'z') e.charCode -= 32;
    }
    return e;
}

// SDL's window coordinates are points; the stage counts drawable pixels.
void toStage(float& x, float& y) {
    auto& s = rt();
    if (!s.window) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    // In a window 800 units wide with a stage of 1600 pixels, x = 100 becomes 200. A window
    // without a size leaves the point as it is instead of dividing by zero.
    if (ww > 0 && wh > 0) {
        x *= static_cast<float>(s.stage.stageWidth()) / static_cast<float>(ww);
        y *= static_cast<float>(s.stage.stageHeight()) / static_cast<float>(wh);
    }
}

void onWindowEvent(const SDL_WindowEvent& w) {
    auto& s = rt();
    switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The stage's size and display state are brought up to date first, so listeners of both
        // events below already read the new values.
        readStageSize();
        Uint32 flags = SDL_GetWindowFlags(s.window);
        // SDL_WINDOW_FULLSCREEN_DESKTOP is made of more than one bit, so the whole mask is
        // compared; a non-zero test would also accept plain fullscreen.
        s.stage.setDisplayStateReported((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                                SDL_WINDOW_FULLSCREEN_DESKTOP
                                            ? DisplayState::FullScreenInteractive
                                            : DisplayState::Normal);
        if (s.native) {
            WindowResizingEvent r{s.lastBounds, s.native->bounds()};
            s.lastBounds = r.after;
            s.native->resizing.dispatch(r);
        }
        s.firstResizePending = false;
        s.stage.resize.dispatch();
        break;
    }
    case SDL_WINDOWEVENT_MOVED:
        // Keeps the "before" current, so that a later resize does not count this move as part of
        // its change.
        if (s.native) s.lastBounds = s.native->bounds();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        s.stage.setActive(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        s.minimised = false;
        // A restored window need not have the keyboard (another window may keep it): only focus makes the
        // game active again.
        if (s.window && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS)) s.stage.setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        s.stage.setActive(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Kept apart from hidden: a window shown again may still be minimised, and drawing resumes
        // only when both are false.
        s.minimised = true;
        s.stage.setActive(false);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        s.hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        s.hidden = false;
        break;
    default:
        break;
    }
}

void dispatchEvent(const SDL_Event& ev) {
    auto& s = rt();
    // Hooks see the raw event first, including kinds the switch below passes over.
    s.hooks.dispatch(ev);
    Stage& st = s.stage;
    switch (ev.type) {
    case SDL_QUIT:
        // Only marks the wish to end; the current frame still runs to its end.
        s.quit = true;
        break;
    case SDL_WINDOWEVENT:
        onWindowEvent(ev.window);
        break;
    case SDL_KEYDOWN: {
        KeyEvent e = keyEvent(ev.key);
        st.keyDown.dispatch(e);
        break;
    }
    case SDL_KEYUP: {
        KeyEvent e = keyEvent(ev.key);
        st.keyUp.dispatch(e);
        break;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        PointerEvent p;
        float x =
            ev.type == SDL_MOUSEMOTION ? static_cast<float>(ev.motion.x) : static_cast<float>(ev.button.x);
        float y =
            ev.type == SDL_MOUSEMOTION ? static_cast<float>(ev.motion.y) : static_cast<float>(ev.button.y);
        toStage(x, y);
        p.stageX = x;
        p.stageY = y;
        // Measured in stage pixels, after the scaling, and from the last motion, press or release
        // alike.
        p.movementX = x - s.lastPointerX;
        p.movementY = y - s.lastPointerY;
        s.lastPointerX = x;
        s.lastPointerY = y;
        if (ev.type == SDL_MOUSEMOTION) {
            // While the mouse moves, buttonDown speaks of the left button alone.
            p.buttonDown = (ev.motion.state & SDL_BUTTON_LMASK) != 0;
            st.mouseMove.dispatch(p);
        } else {
            p.button = ev.button.button == SDL_BUTTON_LEFT     ? 0
                       : ev.button.button == SDL_BUTTON_MIDDLE ? 1
                                                               : 2;
            p.buttonDown = ev.type == SDL_MOUSEBUTTONDOWN;
            (ev.type == SDL_MOUSEBUTTONDOWN ? st.mouseDown : st.mouseUp).dispatch(p);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        PointerEvent p;
        // The wheel event is given the place of the last pointer event.
        p.stageX = s.lastPointerX;
        p.stageY = s.lastPointerY;
        p.wheelDelta = ev.wheel.preciseY;
        st.mouseWheel.dispatch(p);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        TouchEvent t;
        t.touchPointID = static_cast<int>(ev.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window, so 0.5 on a stage 1920 wide is
        // 960; toStage is not needed.
        t.stageX = ev.tfinger.x * static_cast<float>(st.stageWidth());
        t.stageY = ev.tfinger.y * static_cast<float>(st.stageHeight());
        t.isPrimaryTouchPoint = SDL_GetNumTouchFingers(ev.tfinger.touchId) <= 1;
        if (ev.type == SDL_FINGERDOWN) {
            t.phase = TouchEvent::Phase::Begin;
            st.touchBegin.dispatch(t);
        } else if (ev.type == SDL_FINGERMOTION) {
            t.phase = TouchEvent::Phase::Move;
            st.touchMove.dispatch(t);
        } else {
            t.phase = TouchEvent::Phase::End;
            st.touchEnd.dispatch(t);
        }
        break;
    }
    default:
        break;
    }
}

bool screenlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A missing driver name matches none of these and gives false, so displayFound tests for null
    // on its own.
    for (const char* headless : {"offscreen", "dummy", "evdev"})
        if (driver && std::strcmp(driver, headless) == 0) return true;
    return false;
}

// SDL falls back on a driver without a screen when no display answers; the window would then show nowhere.
// Only a driver asked for by name (SDL_VIDEODRIVER=offscreen for headless runs) may be one of those.
bool displayFound() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    return SDL_GetCurrentVideoDriver() != nullptr && !screenlessDriver();
}

void pumpEvents() {
    auto& s = rt();
    if (s.firstResizePending) {
        // SDL reports no size at start-up; the stage's listeners still need to hear the first size.
        s.firstResizePending = false;
        s.stage.resize.dispatch();
    }
    // Reached without SDL when a frame is stepped before init, or when a resize listener has just
    // shut the runtime down; there is nothing to poll then.
    if (!s.initialised) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        dispatchEvent(ev);
}

// The order matters: input comes first, so timers, queued work and enterFrame act on this frame's
// events, and afterFrame draws what they left. The swap must follow the drawing it shows.
void runFrame() {
    pumpEvents();
    Timers::runDue();
    MainQueue::drain();
    auto& s = rt();
    s.stage.enterFrame.dispatch();
    // A minimised or hidden window shows nothing: the frame's logic runs, its drawing would be wasted.
    if (s.window && (s.minimised || s.hidden)) return;
    s.afterFrame.dispatch();
    Runtime::swapBuffers();
}

} // namespace

// True does not promise a window or a context: if either cannot be made, that is logged and the
// run goes on without it, so callers ask hasGL. False means that SDL did not start or that no
// display was found. A second call returns at once and ignores its options.
bool Runtime::init(const RuntimeOptions& options) {
    auto& s = rt();
    if (s.initialised) return true;
#ifdef __GLIBC__
    // Pictures, sounds and the GL driver's copies of textures come and go in blocks of megabytes with every
    // load. Left to itself the allocator raises its mapping threshold after the first such block is freed and
    // keeps the later ones in its heap, which then only grows; mapped, each goes back to the system whole.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    Clock::useManual(options.manualClock);
    stageDisplayStateHook = onDisplayStateWanted;
    stageCursorHook = onCursorWanted;
    s.quit = false;

    Uint32 subsystems = SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (options.window) subsystems |= SDL_INIT_VIDEO;
    if (SDL_Init(subsystems) != 0) {
        logLine(std::string("[Runtime.init] SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    // Set before the display check, because shutdown does nothing while this is false.
    s.initialised = true;
    // The size asked for stands in a run without a window; otherwise readStageSize replaces it at
    // the end.
    s.stage.setSize(options.width, options.height, false);
    s.firstResizePending = true;
    if (!options.window) return true;
    s.sdlVideo = true;
    if (!displayFound()) {
        logLine("[Runtime.init] no display: set DISPLAY or run under a desktop");
        shutdown();
        return false;
    }

    // SDL chooses the window's pixel format when it creates the window, so the attributes have to
    // be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
    if (!s.window) {
        logLine(std::string("[Runtime.init] no window: ") + SDL_GetError());
        return true;
    }
    s.gl = SDL_GL_CreateContext(s.window);
    if (!s.gl) {
        logLine(std::string("[Runtime.init] no OpenGL 3.3 context: ") + SDL_GetError());
    } else {
        // Frames are paced by the runtime at 60 per second whatever the monitor does.
        SDL_GL_SetSwapInterval(0);
    }
    s.presents = !screenlessDriver();
    s.native = std::make_unique<SdlWindow>(s.window);
    s.stage.setNativeWindow(s.native.get());
    s.lastBounds = s.native->bounds();
    // The window may start out minimised or hidden, so the flags are read here and not left to a
    // later event.
    const Uint32 windowFlags = SDL_GetWindowFlags(s.window);
    s.minimised = (windowFlags & SDL_WINDOW_MINIMIZED) != 0;
    s.hidden = (windowFlags & SDL_WINDOW_HIDDEN) != 0;
    s.stage.setDisplayStateReported(options.fullscreen ? DisplayState::FullScreenInteractive
                                                       : DisplayState::Normal);
    float ddpi = 0;
    // Without a usable density the stage keeps its own value.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s.window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        s.stage.setDPI(ddpi);
    // Comes after the context is made, since readStageSize picks its unit by whether there is one.
    readStageSize();
    return true;
}

void Runtime::shutdown() {
    auto& s = rt();
    if (!s.initialised) return;
    // The mixer closes before SDL does, not from a static destructor.
    Sounds::reset();
    // Taken apart from the borrowers inwards: the stage lets go of the native window, that object
    // goes before the SDL window it points to, and the context before the window it was made for.
    s.stage.setNativeWindow(nullptr);
    s.native.reset();
    if (s.gl) SDL_GL_DeleteContext(s.gl);
    if (s.window) SDL_DestroyWindow(s.window);
    s.gl = nullptr;
    s.window = nullptr;
    s.minimised = s.hidden = false;
    s.presents = false;
    s.finishWaitMs = 0;
    s.stage.reset();
    s.afterFrame.removeAll();
    s.hooks.removeAll();
    Timers::reset();
    MainQueue::reset();
    stageDisplayStateHook = nullptr;
    stageCursorHook = nullptr;
    // Ends just these parts of SDL; SDL_Quit would also end parts started elsewhere.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    s.sdlVideo = false;
    s.initialised = false;
}

bool Runtime::initialised() {
    return rt().initialised;
}
Stage& Runtime::stage() {
    return rt().stage;
}
bool Runtime::hasGL() {
    return rt().gl != nullptr;
}
// Dispatched after enterFrame and skipped while the window is minimised or hidden, so work that
// must happen in each frame belongs in enterFrame. Shutdown drops the listeners.
Signal<>& Runtime::afterFrame() {
    return rt().afterFrame;
}
Connection Runtime::addEventHook(std::function<void(const SDL_Event&)> hook) {
    return rt().hooks.add(std::move(hook));
}

void Runtime::swapBuffers() {
    auto& s = rt();
    if (!s.gl) return;
    SDL_GL_SwapWindow(s.window);
    if (s.presents) return;
    // Without a screen the swap presents nothing, so nothing makes the driver finish the frame: frames would
    // queue up in it, each with the storage it draws from.
    const auto start = std::chrono::steady_clock::now();
    glFinish();
    s.finishWaitMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The wait of the latest swap only; it stays 0 while frames go to a screen.
double Runtime::finishWaitMs() {
    return rt().finishWaitMs;
}

// run looks at the flag between frames. Only init clears it, so a run called again before that
// returns at once.
void Runtime::quit() {
    rt().quit = true;
}

void Runtime::step(double ms) {
    // The manual clock moves before the frame, so timers that fall due within these milliseconds
    // run in it. With the real clock ms has no effect.
    if (Clock::isManual()) Clock::advance(ms);
    runFrame();
}

void Runtime::run() {
    auto& s = rt();
    double due = Clock::nowPrecise();
    while (!s.quit) {
        Clock::sleepUntil(due);
        // Read after the sleep, which may last longer than asked. With due at 100, a start at 104
        // puts the next frame at 116.7, on the old beat; a start at 110 is more than 8.3 late and
        // puts it at 126.7.
        const double start = Clock::nowPrecise();
        // Frames keep their 60 a second while they start less than half a frame late. Later than that (a slow
        // frame, a stall), this one starts at once and the count goes on from it: no burst of catch-up
        // frames.
        due = start - due < FRAME_MS / 2 ? due + FRAME_MS : start + FRAME_MS;
        runFrame();
    }
}

} // namespace gw
