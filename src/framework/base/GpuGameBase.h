#pragma once

#include "framework/base/GameBase.h"
#include "framework/base/StartSprite.h"
#include "platform/display/Renderer.h"
#include "platform/display/RgbaImage.h"

#include <memory>
#include <optional>

// The application base with the GPU display framework: the graphics step starts the GPU layer and makes its
// root object, which becomes the GPU layer of the screens; the application object is drawn above it as the
// overlay layer after every frame.
class GpuGameBase : public GameBase {
public:
    GpuGameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                bool showBlackBars = false, bool startsFullScreen = true);
    ~GpuGameBase() override;

    // The renderer; none before the graphics step or when the runtime has no GL context.
    gw::Renderer* gpu() const;
    StartSprite* gpuRoot() const { return _gpuRoot; }
    // The area the GPU layer is drawn into, in stage pixels.
    const gw::Rectangle& gpuViewPort() const { return _gpuViewPort; }
    // The frame as the player sees it: the GPU layer with the overlay layer above. Nothing without a
    // renderer.
    std::optional<gw::RgbaImage> captureFrame() const;

protected:
    void setupGraphics() override;
    virtual void onGpuRootCreated(StartSprite* root);
    void setupScreenManager() override;
    void onResize() override;
    virtual void onAddToGpu(gw::DisplayObject*) {}
    void onDeactivate() override;
    void onReactivate() override;
    // The animation clock lives in the animation layer above this one, so the application class switches it:
    // off while inactive (KavuPlayerController::enabled), and on again with a fresh measurement (resetTime).
    virtual void setAnimationClockEnabled(bool) {}

    StartSprite* _gpuRoot = nullptr;
    // The GPU layer draws no statistics display of its own; its draw calls are in gw::GpuLayer::drawCalls().
    bool _showGpuStats = false;

private:
    bool _startedGpu = false;
    std::unique_ptr<StartSprite> _gpuRootObject;
    gw::Rectangle _gpuViewPort;
    gw::ScopedConnection _gpuAdded;
};
