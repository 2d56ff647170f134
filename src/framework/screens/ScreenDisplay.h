#pragma once

#include "platform/signal/Signal.h"

namespace gw {
class DisplayObject;
class DisplayObjectContainer;
} // namespace gw

// The two layers that screens and the application draw on: the GPU layer, and the overlay layer drawn above
// it. Each root belongs to the application; an object added here stays owned by whoever added it.
class ScreenDisplay {
public:
    void startOverlay(gw::DisplayObjectContainer* root) { _overlayRoot = root; }
    void addToOverlay(gw::DisplayObject* object, bool bottom = false);
    void positionOverlay(double x, double y, double scaleX, double scaleY);

    void startGpu(gw::DisplayObjectContainer* root) { _gpuRoot = root; }
    void addToGpu(gw::DisplayObject* object, bool bottom = false);
    void positionGpu(double x, double y, double scaleX, double scaleY);

    gw::DisplayObjectContainer* overlayRoot() const { return _overlayRoot; }
    gw::DisplayObjectContainer* gpuRoot() const { return _gpuRoot; }

    gw::Signal<gw::DisplayObject*> onAddToOverlay;
    gw::Signal<gw::DisplayObject*> onAddToGpu;

private:
    gw::DisplayObjectContainer* _overlayRoot = nullptr;
    gw::DisplayObjectContainer* _gpuRoot = nullptr;
};
