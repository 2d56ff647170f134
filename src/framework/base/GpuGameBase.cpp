#include "framework/base/GpuGameBase.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

GpuGameBase::GpuGameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                         bool showBlackBars, bool startsFullScreen)
    : GameBase(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, startsFullScreen) {}

GpuGameBase::~GpuGameBase() {
    _afterFrame.disconnect();
    _gpuAdded.disconnect();
    // The screens' sprites sit on the GPU root; they go first.
    _screenManager.reset();
    removeFromParent();
    if (_gpu) _gpu->dispose();
}

void GpuGameBase::setupGraphics() {
    gw::logLine("[GpuGameBase.setupGraphics] start");
    _gpu = std::make_unique<gw::Renderer>();
    // Without a GL context (logic-only runs) the layers exist and work, and nothing is drawn.
    if (gw::Runtime::hasGL()) _gpu->init();
    _afterFrame = gw::Runtime::afterFrame().add([this] { renderFrame(); });
    _gpuRootObject = std::make_unique<StartSprite>();
    onGpuRootCreated(_gpuRootObject.get());
}

void GpuGameBase::onGpuRootCreated(StartSprite* root) {
    _gpuRoot = root;
    _frame.addChild(_gpuRoot);
    _frame.addChild(this);
    gw::logLine("[GpuGameBase.onGpuRootCreated] complete");
    nextStep();
}

void GpuGameBase::setupScreenManager() {
    GameBase::setupScreenManager();
    ScreenDisplay& display = _screenManager->display;
    display.startGpu(_gpuRoot);
    _gpuAdded = display.onAddToGpu.add([this](gw::DisplayObject* o) { onAddToGpu(o); });
    onResize();
}

void GpuGameBase::onResize() {
    GameBase::onResize();
    if (!_screenManager || !_stage) return;
    _gpuViewPort = {0, 0, static_cast<double>(_stage->stageWidth()), static_cast<double>(_stage->stageHeight())};
    _screenManager->display.positionGpu(stageCentre.x, stageCentre.y, scale, scale);
}

void GpuGameBase::onDeactivate() {
    GameBase::onDeactivate();
    // The animation clock stops here once it exists.
}

void GpuGameBase::onReactivate() {
    GameBase::onReactivate();
    // The animation clock restarts here (with a fresh time measurement) once it exists.
}

void GpuGameBase::renderFrame() {
    if (!_gpu || !_gpu->ready() || !_stage) return;
    _gpu->renderFrame(_frame, _stage->stageWidth(), _stage->stageHeight());
}

std::optional<gw::RgbaImage> GpuGameBase::captureFrame() {
    if (!_gpu || !_gpu->ready() || !_stage) return std::nullopt;
    gw::Rectangle area{0, 0, static_cast<double>(_stage->stageWidth()), static_cast<double>(_stage->stageHeight())};
    return _gpu->drawToImage(_frame, area, 1, 0x000000FF);
}
