/*
 * Builds the GPU side of the start-up and keeps it matched to the stage. The graphics step creates
 * the root sprite and hands it to onGpuRootCreated, which ends the step; the screen-manager step
 * later gives that same root to the display. From then on a resize repositions the GPU layer, and
 * captureFrame can blend both layers into one image.
 */
#include "framework/base/GpuGameBase.h"

#include "platform/display/GpuLayer.h"
#include "platform/runtime/Log.h"

GpuGameBase::GpuGameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                         bool showBlackBars, bool startsFullScreen)
    : GameBase(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, startsFullScreen) {}

GpuGameBase::~GpuGameBase() {
    _gpuAdded.disconnect();
    // The screens' sprites sit on the GPU root; they go first.
    _screenManager.reset();
    // Both objects leave the layers before the GPU layer may be stopped; a layer that was already
    // running when setupGraphics came is left running.
    removeFromParent();
    _gpuRootObject.reset();
    if (_startedGpu) gw::GpuLayer::stop();
}

gw::Renderer* GpuGameBase::gpu() const {
    return gw::GpuLayer::renderer();
}

void GpuGameBase::setupGraphics() {
    gw::logLine("[GpuGameBase.setupGraphics] start");
    // Without a GL context (logic-only runs) the layers exist and work, and nothing is drawn.
    _startedGpu = !gw::GpuLayer::started() && gw::GpuLayer::start();
    _gpuRootObject = std::make_unique<StartSprite>();
    gw::GpuLayer::root().addChild(_gpuRootObject.get());
    gw::GpuLayer::overlay().addChild(this);
    onGpuRootCreated(_gpuRootObject.get());
}

// setupGraphics does not call nextStep itself, so an override that skips both this body and
// nextStep leaves the start-up waiting.
void GpuGameBase::onGpuRootCreated(StartSprite* root) {
    _gpuRoot = root;
    gw::logLine("[GpuGameBase.onGpuRootCreated] complete");
    nextStep();
}

void GpuGameBase::setupScreenManager() {
    GameBase::setupScreenManager();
    ScreenDisplay& display = _screenManager->display;
    display.startGpu(_gpuRoot);
    _gpuAdded = display.onAddToGpu.add([this](gw::DisplayObject* o) { onAddToGpu(o); });
    // GameBase::setupScreenManager already reached this class's onResize, but before startGpu;
    // this call positions the display again now that it has its root.
    onResize();
}

void GpuGameBase::onResize() {
    GameBase::onResize();
    if (!_screenManager || !_stage) return;
    _gpuViewPort = {0, 0, static_cast<double>(_stage->stageWidth()),
                    static_cast<double>(_stage->stageHeight())};
    _screenManager->display.positionGpu(stageCentre.x, stageCentre.y, scale, scale);
}

void GpuGameBase::onDeactivate() {
    GameBase::onDeactivate();
    setAnimationClockEnabled(false);
}

void GpuGameBase::onReactivate() {
    GameBase::onReactivate();
    setAnimationClockEnabled(true);
}

std::optional<gw::RgbaImage> GpuGameBase::captureFrame() const {
    gw::Renderer* renderer = gpu();
    if (!renderer || !_stage) return std::nullopt;
    gw::Rectangle area{0, 0, static_cast<double>(_stage->stageWidth()),
                       static_cast<double>(_stage->stageHeight())};
    auto frame = renderer->drawToImage(gw::GpuLayer::root(), area, 1, gw::GpuLayer::clearColor());
    auto overlay = renderer->drawToImage(gw::GpuLayer::overlay(), area, 1, 0);
    // Without an overlay of the same size the GPU layer alone is returned, or nothing if that
    // failed too.
    if (!frame || !overlay || overlay->pixels.size() != frame->pixels.size()) return frame;
    // The overlay over the opaque GPU layer, as the screen shows them.
    for (std::size_t i = 0; i < frame->pixels.size(); i += 4) {
        const unsigned a = overlay->pixels[i + 3];
        // Straight-alpha blend, rounded to nearest by the 127: overlay 200 at alpha 128 over 100
        // gives (25600 + 12700 + 127) / 255 = 150.
        for (std::size_t c = 0; c < 3; ++c)
            frame->pixels[i + c] = static_cast<uint8_t>(
                (overlay->pixels[i + c] * a + frame->pixels[i + c] * (255 - a) + 127) / 255);
        frame->pixels[i + 3] = 255;
    }
    return frame;
}
