/*
 * Puts objects on the overlay or GPU root and announces each addition through that layer's signal.
 * Until a root has been set, adding and positioning do nothing.
 */
#include "framework/screens/ScreenDisplay.h"

#include "platform/display/DisplayObjectContainer.h"

namespace {
// Returns whether the object was added, so that the callers dispatch their signal only then. At
// the bottom means index 0, beneath the children already there.
bool addTo(gw::DisplayObjectContainer* root, gw::DisplayObject* object, bool bottom) {
    if (!root || !object) return false;
    if (bottom) {
        root->addChildAt(object, 0);
    } else {
        root->addChild(object);
    }
    return true;
}

void place(gw::DisplayObjectContainer* root, double x, double y, double scaleX, double scaleY) {
    if (!root) return;
    root->setPosition(x, y);
    root->setScaleX(scaleX);
    root->setScaleY(scaleY);
}
} // namespace

void ScreenDisplay::addToOverlay(gw::DisplayObject* object, bool bottom) {
    if (addTo(_overlayRoot, object, bottom)) onAddToOverlay.dispatch(object);
}

void ScreenDisplay::positionOverlay(double x, double y, double scaleX, double scaleY) {
    place(_overlayRoot, x, y, scaleX, scaleY);
}

void ScreenDisplay::addToGpu(gw::DisplayObject* object, bool bottom) {
    if (addTo(_gpuRoot, object, bottom)) onAddToGpu.dispatch(object);
}

void ScreenDisplay::positionGpu(double x, double y, double scaleX, double scaleY) {
    place(_gpuRoot, x, y, scaleX, scaleY);
}
