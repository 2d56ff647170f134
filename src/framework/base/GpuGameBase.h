#pragma once

#include "framework/base/GameBase.h"
#include "framework/base/StartSprite.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Renderer.h"

#include <memory>
#include <optional>

// The application base with the GPU display framework: the graphics step creates the renderer and its root,
// which becomes the GPU layer, drawn under the overlay layer after every frame.
class GpuGameBase : public GameBase {
public:
    GpuGameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                bool showBlackBars = false, bool startsFullScreen = true);
    ~GpuGameBase() override;

    gw::Renderer* gpu() const { return _gpu.get(); }
    StartSprite* gpuRoot() const { return _gpuRoot; }
    // The area the GPU layer is drawn into, in stage pixels.
    const gw::Rectangle& gpuViewPort() const { return _gpuViewPort; }
    // The frame as the player sees it: the GPU layer with the overlay layer above. Nothing without a renderer.
    std::optional<gw::RgbaImage> captureFrame();

protected:
    void setupGraphics() override;
    virtual void onGpuRootCreated(StartSprite* root);
    void setupScreenManager() override;
    void onResize() override;
    virtual void onAddToGpu(gw::DisplayObject*) {}
    void onDeactivate() override;
    void onReactivate() override;

    std::unique_ptr<gw::Renderer> _gpu;
    StartSprite* _gpuRoot = nullptr;
    bool _showGpuStats = false;

private:
    void renderFrame();

    // Stands for the runtime's stage: the GPU root first, the application object (the overlay) above it.
    gw::Sprite _frame;
    std::unique_ptr<StartSprite> _gpuRootObject;
    gw::Rectangle _gpuViewPort;
    gw::ScopedConnection _afterFrame;
    gw::ScopedConnection _gpuAdded;
};
