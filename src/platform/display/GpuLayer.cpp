/*
 * Runs the display layer as one process-wide state: start makes the renderer and connects it to
 * the runtime's frame and pointer signals, render then draws both trees after each frame, and stop
 * undoes this. The two top sprites exist from the first use, so content may be added before start.
 * Without a renderer, render does nothing.
 */
#include "platform/display/GpuLayer.h"

#include "platform/display/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <memory>

namespace gw {

namespace {
struct LayerState {
    std::unique_ptr<Sprite> root = std::make_unique<Sprite>();
    std::unique_ptr<Sprite> overlay = std::make_unique<Sprite>();
    std::unique_ptr<Renderer> renderer;
    ScopedConnection frame, mouseMove, mouseDown, mouseUp;
    Point mouse;
    uint32_t clear = 0x000000FF;
    int drawCalls = 0;
    size_t quads = 0;
};

LayerState& state() {
    static LayerState s;
    return s;
}

void trackPointer(PointerEvent& e) {
    state().mouse = {e.stageX, e.stageY};
}
} // namespace

bool GpuLayer::start() {
    LayerState& s = state();
    if (s.renderer) return true;
    if (!Runtime::initialised() || !Runtime::hasGL()) {
        logLine("[GpuLayer.start] the runtime has no GL context");
        return false;
    }
    auto renderer = std::make_unique<Renderer>();
    if (!renderer->init()) return false;
    // Stored only once init has succeeded, so a failed start leaves the layer stopped and can be
    // tried again.
    s.renderer = std::move(renderer);
    s.frame = Runtime::afterFrame().add([] { render(); });
    // Highest priority: the position is known before any listener can stop the event.
    constexpr int FIRST = 1 << 30;
    s.mouseMove = Runtime::stage().mouseMove.add(trackPointer, FIRST);
    s.mouseDown = Runtime::stage().mouseDown.add(trackPointer, FIRST);
    s.mouseUp = Runtime::stage().mouseUp.add(trackPointer, FIRST);
    return true;
}

void GpuLayer::stop() {
    LayerState& s = state();
    // Disconnected first, so the signals no longer reach the layer while it is taken down. The two
    // sprites stay, emptied and back at the origin with scale 1, so references from root() and
    // overlay() remain valid for a later start. The clear colour and pointer position are kept
    // too.
    s.frame.disconnect();
    s.mouseMove.disconnect();
    s.mouseDown.disconnect();
    s.mouseUp.disconnect();
    s.renderer.reset();
    s.root->removeChildren();
    s.overlay->removeChildren();
    s.root->setPosition(0, 0);
    s.root->setScale(1);
    s.overlay->setPosition(0, 0);
    s.overlay->setScale(1);
    s.drawCalls = 0;
    s.quads = 0;
}

bool GpuLayer::started() {
    return state().renderer != nullptr;
}
Sprite& GpuLayer::root() {
    return *state().root;
}
Sprite& GpuLayer::overlay() {
    return *state().overlay;
}
Renderer* GpuLayer::renderer() {
    return state().renderer.get();
}
int GpuLayer::drawCalls() {
    return state().drawCalls;
}
size_t GpuLayer::quadsDrawn() {
    return state().quads;
}
Point GpuLayer::mousePosition() {
    return state().mouse;
}
void GpuLayer::setMousePosition(Point p) {
    state().mouse = p;
}
Point GpuLayer::mouseIn(const DisplayObject& object) {
    return object.globalToLocal(state().mouse);
}
uint32_t GpuLayer::clearColor() {
    return state().clear;
}
void GpuLayer::setClearColor(uint32_t rgba) {
    state().clear = rgba;
}

void GpuLayer::render() {
    LayerState& s = state();
    if (!s.renderer) return;
    Stage& stage = Runtime::stage();
    s.renderer->renderFrame(*s.root, stage.stageWidth(), stage.stageHeight(), s.clear);
    // The counts are taken after each pass and added, so drawCalls and quadsDrawn cover both
    // layers.
    int calls = s.renderer->drawCalls();
    size_t quads = s.renderer->quadsDrawn();
    // No clear colour here: clearing would wipe the root layer just drawn beneath.
    s.renderer->renderFrame(*s.overlay, stage.stageWidth(), stage.stageHeight(), std::nullopt);
    s.drawCalls = calls + s.renderer->drawCalls();
    s.quads = quads + s.renderer->quadsDrawn();
}

} // namespace gw
