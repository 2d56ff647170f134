#pragma once

#include "platform/runtime/Events.h"
#include "platform/signal/Signal.h"

namespace gw {

enum class DisplayState { Normal, FullScreenInteractive };

struct WindowBounds {
    int x = 0, y = 0, width = 0, height = 0; // the whole window, frame included
};

// Sent when the user has dragged a window border. SDL reports the change only after it happened, so a
// listener can correct the size afterwards but cannot refuse it beforehand.
struct WindowResizingEvent {
    WindowBounds before;
    WindowBounds after;
    bool defaultPrevented = false;
    bool stopped = false;
    void preventDefault() { defaultPrevented = true; }
    void stopPropagation() { stopped = true; }
};

// The desktop window behind the stage.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual WindowBounds bounds() const = 0;
    virtual void setBounds(const WindowBounds& b) = 0;
    EventChannel<WindowResizingEvent> resizing;
};

// The one stage: its size in pixels, its display state, and every event the runtime delivers.
class Stage {
public:
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    double screenDPI() const { return _dpi; }
    int frameRate() const { return 60; }

    DisplayState displayState() const { return _displayState; }
    // Asks the window for the state; the runtime reports a resize when the size changes.
    void setDisplayState(DisplayState state);

    void showCursor(bool visible);
    bool cursorVisible() const { return _cursorVisible; }

    NativeWindow* nativeWindow() const { return _nativeWindow; }

    Signal<> resize;
    Signal<> activate;
    Signal<> deactivate;
    Signal<> enterFrame;
    EventChannel<KeyEvent> keyDown;
    EventChannel<KeyEvent> keyUp;
    EventChannel<PointerEvent> mouseDown;
    EventChannel<PointerEvent> mouseMove;
    EventChannel<PointerEvent> mouseUp;
    EventChannel<PointerEvent> mouseWheel;
    EventChannel<TouchEvent> touchBegin;
    EventChannel<TouchEvent> touchMove;
    EventChannel<TouchEvent> touchEnd;

    // Used by the runtime (and by tests that drive a stage without a window).
    void setSize(int width, int height, bool notify = true);
    void setDPI(double dpi) { _dpi = dpi; }
    void setDisplayStateReported(DisplayState s) { _displayState = s; }
    void setNativeWindow(NativeWindow* w) { _nativeWindow = w; }
    void setActive(bool active);
    bool active() const { return _active; }
    void reset();

private:
    int _width = 0, _height = 0;
    double _dpi = 96;
    DisplayState _displayState = DisplayState::Normal;
    bool _cursorVisible = true;
    bool _active = true;
    NativeWindow* _nativeWindow = nullptr;
};

} // namespace gw
