/*
 * Turns the stage's pixel size into one scale, a centred viewport in design units and four bars
 * around it, and tells listeners after a resize. start stores the stage and calls onAddedToStage,
 * which computes the sizes and then subscribes to the stage's signals. Each later resize runs
 * updateScales, then placeBlackBars, then the resize signal, so listeners read the new values. The
 * results and the three signals are static, shared by the whole program, while the stage
 * connections belong to the object.
 */
#include "framework/resize/ResizableStage.h"

#include "platform/runtime/KeyCodes.h"
#include "platform/runtime/Log.h"

namespace {
// The signal is created at first use and not destroyed at exit, so a connection that outlives main
// still finds it.
gw::Signal<>*& resizeSignal() {
    static gw::Signal<>* s = new gw::Signal<>();
    return s;
}
gw::Signal<>*& deactivateSignal() {
    static gw::Signal<>* s = new gw::Signal<>();
    return s;
}
gw::Signal<>*& reactivateSignal() {
    static gw::Signal<>* s = new gw::Signal<>();
    return s;
}
} // namespace

gw::Signal<>& ResizableStage::resize() {
    return *resizeSignal();
}
gw::Signal<>& ResizableStage::deactivate() {
    return *deactivateSignal();
}
gw::Signal<>& ResizableStage::reactivate() {
    return *reactivateSignal();
}

// minArea is filled in by the constructor alone, so a reset after construction leaves it empty
// until another object is built.
void ResizableStage::reset() {
    resize().removeAll();
    deactivate().removeAll();
    reactivate().removeAll();
    resizableStage = nullptr;
    stageArea = {};
    stageCentre = {};
    scale = 1;
    viewport = {};
    viewportScaled = {};
    minArea = {};
    allowFullScreen = true;
}

// The limits pair a maximum with the opposite minimum, because the side that sets the scale stays
// at its minimum. With a minimum of 800x600 and a maximum of 1000x700, the design ratio is 1.33,
// the widest 1000/600 = 1.67 and the tallest 800/700 = 1.14.
ResizableStage::ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight,
                               bool showBlackBars, bool startsFullScreen)
    : _minWidth(minWidth), _minHeight(minHeight), _maxWidth(maxWidth), _maxHeight(maxHeight),
      _designRatio(minWidth / minHeight), _widestRatio(maxWidth / minHeight),
      _tallestRatio(minWidth / maxHeight), _showBlackBars(showBlackBars),
      _startsFullScreen(startsFullScreen) {
    minArea = {-minWidth / 2, -minHeight / 2, minWidth, minHeight};
    scale = 1;
    for (auto& bar : _barQuads) {
        bar.setColor(0x000000);
        bar.setTouchable(false);
        _barContainer.addChild(&bar);
    }
}

ResizableStage::~ResizableStage() {
    // A later object may have taken the pointer over in its own start; it must not be cleared
    // then.
    if (resizableStage == this) resizableStage = nullptr;
}

void ResizableStage::start(gw::Stage& stage) {
    _stage = &stage;
    onAddedToStage();
}

void ResizableStage::onAddedToStage() {
    // The stage counts pixels and is aligned top-left: our stage has no scaling of its own.
    if (_startsFullScreen) _stage->setDisplayState(gw::DisplayState::FullScreenInteractive);
    resizableStage = this;
    // Sizes are computed before the listeners are connected: no resize signal goes out here, and
    // isScreenSizeSet stays false until the stage reports its first resize.
    updateScales(_stage->stageWidth(), _stage->stageHeight());
    placeBlackBars();
    _listeners.emplace_back(_stage->resize.add([this] { onStageResize(); }));
    _listeners.emplace_back(_stage->activate.add([this] { onReactivate(); }));
    _listeners.emplace_back(_stage->deactivate.add([this] { onDeactivate(); }));
    // Alt+Enter switches full screen, as players expect of a desktop game; it goes through the setter so
    // that allowFullScreen holds for it too. Nothing else hears the key.
    _listeners.emplace_back(_stage->keyDown.add(
        [this](gw::KeyEvent& e) {
            if (e.keyCode != gw::keys::ENTER || !e.altKey) return;
            // Key repeats are stopped as well, so holding the keys toggles once and the repeats
            // reach no other listener.
            e.stopPropagation();
            if (!e.repeat) toggleFullscreen();
        },
        FULL_SCREEN_KEY_PRIORITY));
}

void ResizableStage::onReactivate() {
    reactivate().dispatch();
}
void ResizableStage::onDeactivate() {
    deactivate().dispatch();
}

void ResizableStage::onStageResize() {
    // Remembered before the flag is set, so that onScreenSizeSet runs for the first resize only,
    // and after the resize listeners.
    bool first = !isScreenSizeSet;
    isScreenSizeSet = true;
    updateScales(_stage->stageWidth(), _stage->stageHeight());
    placeBlackBars();
    resize().dispatch();
    if (first) onScreenSizeSet();
}

void ResizableStage::updateScales(double w, double h) {
    // A minimised window may report no size; the last scale and viewport stay in force instead of becoming
    // zero or NaN.
    if (!(w > 0) || !(h > 0)) return;
    // Design coordinates have their origin in the middle of the stage, hence the negative half
    // sizes; stageCentre is the same point counted from the top left.
    stageArea = {-w / 2, -h / 2, w, h};
    stageCentre = {w / 2, h / 2};
    const double r = w / h;
    double vw, vh;
    // Wider than the design: the height sets the scale. With the 800x600 and 1000x700 limits, a
    // 1440x900 stage gives scale 1.5 and a viewport 960 wide without bars; 1600x900 would need
    // 1067, so the width stops at 1000 and bars are needed.
    if (r > _designRatio) {
        scale = h / _minHeight;
        vh = _minHeight;
        _barsNeeded = r > _widestRatio;
        vw = _barsNeeded ? _maxWidth : w / scale;
    } else if (r < _designRatio) {
        // Taller than the design: the width sets the scale. With the same limits, an 800x650 stage
        // shows 650 units of height, while 800x800 stops at 700 and needs bars.
        scale = w / _minWidth;
        vw = _minWidth;
        _barsNeeded = r < _tallestRatio;
        vh = _barsNeeded ? _maxHeight : h / scale;
    } else {
        scale = w / _minWidth;
        vw = _minWidth;
        vh = _minHeight;
        _barsNeeded = false;
    }
    viewport = {-vw / 2, -vh / 2, vw, vh};
    viewportScaled = {-vw * scale / 2, -vh * scale / 2, vw * scale, vh * scale};
}

void ResizableStage::placeBlackBars() {
    const double w = stageArea.width, h = stageArea.height;
    const gw::Rectangle& v = viewport;
    // Top and bottom: stage width by half the stage height; left and right: half the width by the height.
    // Each meets the viewport's edge.
    _bars = {{-w / 2, v.top() - h / 2, w, h / 2},
             {-w / 2, v.bottom(), w, h / 2},
             {v.left() - w / 2, -h / 2, w / 2, h},
             {v.right(), -h / 2, w / 2, h}};
    for (int i = 0; i < 4; ++i) {
        _barQuads[i].setPosition(_bars[i].x, _bars[i].y);
        _barQuads[i].setSize(_bars[i].width, _bars[i].height);
    }
    // The container is added or removed only when the state changes, so a resize that keeps the
    // bars does not add them again.
    bool show = _showBlackBars && _barsNeeded;
    if (show && !_barsShown) {
        _barsShown = true;
        addChild(&_barContainer);
    } else if (!show && _barsShown) {
        _barsShown = false;
        _barContainer.removeFromParent();
    }
}

void ResizableStage::relayerBlackBars() {
    // Adds the container again to the parent it already has, making it the latest child added;
    // without a parent the bars are not on display and nothing happens.
    if (auto* layer = _barContainer.parent()) layer->addChild(&_barContainer);
}

bool ResizableStage::fullscreen() const {
    return _stage && _stage->displayState() == gw::DisplayState::FullScreenInteractive;
}

void ResizableStage::setFullscreen(bool value) {
    if (!_stage) return;
    // When full screen is not allowed, a request for it becomes Normal, so it also leaves a full
    // screen that is already on.
    auto wanted =
        (value && allowFullScreen) ? gw::DisplayState::FullScreenInteractive : gw::DisplayState::Normal;
    if (wanted != _stage->displayState()) _stage->setDisplayState(wanted);
}

void ResizableStage::toggleFullscreen() {
    // The hook runs even if the setter refused the switch, so an override should read fullscreen()
    // instead of assuming that it changed.
    setFullscreen(!fullscreen());
    onToggleFullscreen();
}

double ResizableStage::physWidth() const {
    // Zero stands for an unknown width: there is no stage yet, or the resolution is not usable as
    // a divisor.
    if (!_stage || _stage->screenDPI() <= 0) return 0;
    return _stage->stageWidth() / _stage->screenDPI();
}

void ResizableStage::addDebugLine(const std::string& line) {
    gw::logLine(line);
}

bool ResizableStage::booleanProperty(std::string_view name) const {
    return name == "isScreenSizeSet" && isScreenSizeSet;
}
