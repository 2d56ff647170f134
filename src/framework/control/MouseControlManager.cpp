#include "framework/control/MouseControlManager.h"

#include "framework/control/ControlManager.h"
#include "platform/runtime/Stage.h"

bool MouseControlManager::mouseEnabled = false;
bool MouseControlManager::_mouseActive = false;
gw::Stage* MouseControlManager::_stage = nullptr;
gw::ScopedConnection MouseControlManager::_move;
gw::ScopedConnection MouseControlManager::_down;
gw::ScopedConnection MouseControlManager::_up;
gw::ScopedConnection MouseControlManager::_resize;

void MouseControlManager::init(gw::Stage* stage) {
    _stage = stage;
    if (!stage) return;
    auto handler = [](gw::PointerEvent&) { onMouse(); };
    _move = stage->mouseMove.add(handler);
    _down = stage->mouseDown.add(handler);
    _up = stage->mouseUp.add(handler);
    // A resize or a switch of the display moves the stage under a pointer that stays where it was: that is
    // no use of the mouse, and the item now beneath the pointer must not take the selection.
    _resize = stage->resize.add([] { _mouseActive = false; });
}

void MouseControlManager::onMouse() {
    if (!mouseEnabled) return;
    ControlManager::onUseMouse(); // mouse use is never eaten
    showCursor(true);
    _mouseActive = true;
}

void MouseControlManager::showCursor(bool visible) {
    if (_stage) _stage->showCursor(visible);
}

// The first key after mouse use leaves the cursor where the player may still be looking; the next hides it.
void MouseControlManager::onUseKeyboard() {
    if (_mouseActive) {
        _mouseActive = false;
    } else {
        showCursor(false);
    }
}

void MouseControlManager::onUseGameInput() {
    _mouseActive = false;
    showCursor(false);
}

void MouseControlManager::update() {
    if (!mouseEnabled && _mouseActive) {
        showCursor(false);
        _mouseActive = false;
    }
}

void MouseControlManager::reset() {
    _move.disconnect();
    _down.disconnect();
    _up.disconnect();
    _resize.disconnect();
    _stage = nullptr;
    mouseEnabled = false;
    _mouseActive = false;
}
