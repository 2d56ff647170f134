/*
 * Tests the pointer against a list of rectangles and moves the player's timelines to the off, over
 * or down frame of each. The stage listeners record what happened in flags and may stop a press
 * from travelling on; update() later reads the flags, picks the area under the pointer and runs
 * the callbacks. The map owns the areas, while the linked list keeps the order they were added in.
 * A callback may remove areas or destroy the whole set, so update() checks a shared alive flag
 * after each one.
 */
#include "framework/kavu/control/KavuClick.h"

#include "framework/control/MouseControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/screens/FrameTime.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Stage.h"

#include <cmath>
#include <numbers>

// Shared by all sets. The paddings widen the hit test on each side, in the player's local units.
bool KavuClick::enabled = true;
bool KavuClick::touchMode = false;
double KavuClick::paddingH = 0;
double KavuClick::paddingV = 0;

void KavuClick::reset() {
    enabled = true;
    touchMode = false;
    paddingH = 0;
    paddingV = 0;
}

namespace {
// Ahead of every stage listener of the default priority 0: the input hub and the ghost's taps.
constexpr int PRIORITY = 1;

// A pointer coordinate brought into one period: below 0 it is raised into [0, period), past the period it is
// lowered into (0, period], as if the period were added or taken off one at a time, but in one step however
// far out the pointer is (under a tiny scale it can be millions of periods away). No period (0, or one that
// is not positive) leaves it as it is.
double wrapInto(double v, double period) {
    if (!(period > 0)) return v;
    if (v < 0) {
        // With period 100, -250 becomes -50 and then 50.
        v = std::fmod(v, period); // (-period, 0]
        if (v < 0) v += period;
    } else if (v > period) {
        v = std::fmod(v, period); // [0, period)
        // With period 100, 250 becomes 50, while 200 leaves no remainder and becomes 100.
        if (v == 0) v = period;
    }
    return v;
}
} // namespace

KavuClick::KavuClick(KavuPlayer* player, gw::Stage* stage) : _player(player), _stage(stage) {
    // Without a stage no press is ever recorded, so areas can show over but never click.
    if (!stage) return;
    _press = stage->mouseDown.add([this](gw::PointerEvent& e) { onPress(e); }, PRIORITY);
    _move = stage->mouseMove.add([this](gw::PointerEvent&) { _moved = true; }, PRIORITY);
    _release = stage->mouseUp.add(
        [this](gw::PointerEvent&) {
            // _pressEdge stays set, so update() can still notice a press that has already ended.
            _pressed = false;
            _changed = true;
        },
        PRIORITY);
}

KavuClick::~KavuClick() {
    destroy();
}

void KavuClick::destroy() {
    *_alive = false;
    _press.disconnect();
    _move.disconnect();
    _release.disconnect();
    _stage = nullptr;
    for (auto& [path, area] : _areas) {
        area->onClick = nullptr;
    }
    // Ownership moves here before the map is cleared, because update() still has a pointer to the
    // area whose callback is running.
    if (_updating) {
        // An update that a callback of this set is running in still holds areas.
        for (auto& [path, area] : _areas) {
            _removedDuringUpdate.push_back(std::move(area));
        }
    }
    _areas.clear();
    _head = _tail = nullptr;
    _current = _pressedArea = nullptr;
    _player = nullptr;
}

gw::Point KavuClick::pointerInPlayer(gw::Point stagePoint) const {
    if (_player && _player->graphic) return _player->graphic->globalToLocal(stagePoint);
    return stagePoint;
}

void KavuClick::onPress(gw::PointerEvent& e) {
    _pressed = true;
    _changed = true;
    _pressEdge = true;
    _pressTime = FrameTime::timeInt();
    if (!absorbsMouseEvent) return;
    _mouse = pointerInPlayer({e.stageX, e.stageY});
    for (KavuArea* a = _head; a; a = a->next) {
        if (a->enabled && contains(*a, _mouse)) {
            e.stopPropagation();
            return;
        }
    }
}

// Leaves the point in _scratch, relative to the area's top-left corner and along its own axes;
// update() reads it from there to measure the distance to the centre. Edges count as inside: x 10,
// w 20 and paddingH 5 accept 5 to 35 when unrotated.
bool KavuClick::contains(const KavuArea& area, const gw::Point& p) {
    _scratch.x = p.x - area.x;
    _scratch.y = p.y - area.y;
    if (area.r != 0) _scratch.rotateMod(area.r, true);
    return _scratch.x >= -paddingH && _scratch.x <= area.w + paddingH && _scratch.y >= -paddingV &&
           _scratch.y <= area.h + paddingV;
}

void KavuClick::setState(KavuArea* area, int state) {
    area->state = state;
    if (!_player) return;
    int frame = state == KavuArea::STATE_OFF    ? area->offFrame
                : state == KavuArea::STATE_OVER ? area->overFrame
                                                : area->downFrame;
    _player->gotoAndStopByID(frame, area->pathID);
}

KavuArea* KavuClick::find(const std::string& path) const {
    auto it = _areas.find(path);
    return it == _areas.end() ? nullptr : it->second.get();
}

void KavuClick::unlink(KavuArea* area) {
    if (area->prev)
        area->prev->next = area->next;
    else if (_head == area)
        _head = area->next;
    if (area->next)
        area->next->prev = area->prev;
    else if (_tail == area)
        _tail = area->prev;
    area->next = area->prev = nullptr;
}

// A path already present keeps its object, so pointers to it stay valid, but moves to the end of
// the list. Its enabled flag is kept too.
void KavuClick::addArea(const std::string& path, Callback onClick, double x, double y, double w, double h,
                        double r, double scale, int selectionID, Callback onDrag) {
    KavuArea* area = find(path);
    if (area) {
        unlink(area);
    } else {
        auto created = std::make_unique<KavuArea>();
        area = created.get();
        _areas.emplace(path, std::move(created));
    }
    // Scale applies to position and size, not to the angle: x 10 and w 40 at scale 2 give 20 and
    // 80.
    area->x = x * scale;
    area->y = y * scale;
    area->w = w * scale;
    area->h = h * scale;
    area->r = r * std::numbers::pi / 180;
    area->path = path;
    area->pathID = _player ? _player->getPathID(path) : -1;
    area->onClick = std::move(onClick);
    area->onDrag = std::move(onDrag);
    area->selectionID = selectionID;
    // Copied now, so later changes to the defaults don't reach this area.
    area->offFrame = defaultOffFrame;
    area->overFrame = defaultOverFrame;
    area->downFrame = defaultDownFrame;
    if (_player) _player->gotoAndStopByID(area->offFrame, area->pathID);
    area->prev = _tail;
    if (_tail)
        _tail->next = area;
    else
        _head = area;
    _tail = area;
}

void KavuClick::removeArea(const std::string& path) {
    auto it = _areas.find(path);
    if (it == _areas.end()) return;
    KavuArea* area = it->second.get();
    unlink(area);
    // Both pointers must be dropped before the area can be freed.
    if (_current == area) _current = nullptr;
    if (_pressedArea == area) _pressedArea = nullptr;
    // Parked until the update ends, since update() still sets the area's state after its callback
    // returns.
    if (_updating) _removedDuringUpdate.push_back(std::move(it->second));
    _areas.erase(it);
}

void KavuClick::setEnabled(const std::string& path, bool on) {
    KavuArea* area = find(path);
    if (!area) return;
    area->enabled = on;
    // Shows the off frame at once; the stored state of a disabled area is put right by the next
    // update().
    if (_player) _player->gotoAndStopByID(area->offFrame, area->pathID);
}

void KavuClick::setAllEnabled(bool on) {
    for (KavuArea* a = _head; a; a = a->next) {
        a->enabled = on;
        if (_player) _player->gotoAndStopByID(a->offFrame, a->pathID);
    }
}

void KavuClick::setOffFrame(const std::string& path, int frame) {
    // Only stored; the timeline moves when the state is next set.
    if (KavuArea* a = find(path)) a->offFrame = frame;
}

void KavuClick::setOverFrame(const std::string& path, int frame) {
    if (KavuArea* a = find(path)) a->overFrame = frame;
}

void KavuClick::setDownFrame(const std::string& path, int frame) {
    if (KavuArea* a = find(path)) a->downFrame = frame;
}

// False means the callback destroyed the set, and the caller must return without touching any
// member.
bool KavuClick::call(const Callback& callback, const std::string& path) {
    if (!callback) return true;
    // Copies: the callback may remove its area or destroy the whole set.
    Callback fn = callback;
    std::string p = path;
    std::shared_ptr<bool> alive = _alive;
    fn(p);
    return *alive;
}

void KavuClick::update() {
    if (!enabled || !MouseControlManager::mouseActive() || !soloEnabled || !*_alive) return;
    _updating = true;
    // Clears the flags on every way out below, unless the set is gone by then.
    struct EndOfUpdate {
        KavuClick* set;
        std::shared_ptr<bool> alive;
        ~EndOfUpdate() {
            if (!*alive) return;
            set->_changed = set->_moved = set->_pressEdge = false;
            set->_updating = false;
            set->_removedDuringUpdate.clear();
        }
    } end{this, _alive};

    gw::Point p = pointerInPlayer(gw::GpuLayer::mousePosition());
    // Wrapped before the offset is added: with period 100 and offset 20, 250 becomes 50, then 70.
    p.x = wrapInto(p.x, wrapX);
    p.y = wrapInto(p.y, wrapY);
    p.x += offsetX;
    p.y += offsetY;
    _mouse = p;

    _current = nullptr;
    for (KavuArea* a = _head; a; a = a->next) {
        if (!a->enabled) {
            // Disabling an area cancels its press, so a later release cannot click it.
            if (a == _pressedArea) _pressedArea = nullptr;
            if (a->state != KavuArea::STATE_OFF) setState(a, KavuArea::STATE_OFF);
            continue;
        }
        if (contains(*a, p)) {
            double dx = _scratch.x - a->w / 2, dy = _scratch.y - a->h / 2;
            a->distSqrdToCenter = dx * dx + dy * dy;
            if (_current && onlyOverOne) {
                // The nearest centre wins, and a tie goes to the area added later. Without
                // onlyOverOne the last one hit is current.
                if (a->distSqrdToCenter > _current->distSqrdToCenter) {
                    setState(a, KavuArea::STATE_OFF);
                } else {
                    setState(_current, KavuArea::STATE_OFF);
                    _current = a;
                }
            } else {
                _current = a;
            }
        } else if (a->state != KavuArea::STATE_OFF) {
            setState(a, KavuArea::STATE_OFF);
        }
    }

    KavuArea* a = _current;
    // _pressedArea survives here, so dragging off an area and back before releasing still clicks
    // it.
    if (!a) return;
    // A press whose release came before this update still counts: it is taken as pressed, then released.
    // Events are pumped before the frame clock moves on, so a press of the last pump carries the time of
    // the frame before this one.
    bool tapped = !_pressed && _pressEdge && _pressTime >= FrameTime::timeInt() - FrameTime::timeDiffInt();
    if (_pressed || tapped) {
        if (_changed) {
            _pressedArea = a;
            if (a->onDrag && !call(a->onDrag, a->path)) return;
            setState(a, KavuArea::STATE_DOWN);
        }
        // An area reached with the button already held looks pressed but is not _pressedArea, so
        // releasing there doesn't click.
        if (a->state != KavuArea::STATE_DOWN) setState(a, KavuArea::STATE_DOWN);
        if (a->onDrag && _moved) {
            if (!call(a->onDrag, a->path)) return;
            setState(a, KavuArea::STATE_DOWN);
        }
    }
    // A tap passes this point and is clicked in the same update.
    if (_pressed) return;

    if (onlyOverOne) {
        for (KavuArea* other = _head; other; other = other->next) {
            if (other != a) setState(other, KavuArea::STATE_OFF);
        }
    }
    // A click needs press and release on the same area.
    bool clicked = _changed && a == _pressedArea;
    if (touchMode) {
        if (a->state == KavuArea::STATE_OVER) {
            setState(a, KavuArea::STATE_OFF);
        } else if (a->state == KavuArea::STATE_DOWN) {
            if (clicked) {
                if (!call(a->onClick, a->path)) return;
                setState(a, KavuArea::STATE_OVER);
            }
            // Touch has no hover, so the area ends off; the mouse branch ends on over.
            setState(a, KavuArea::STATE_OFF);
        }
    } else {
        if (a->state == KavuArea::STATE_OFF) {
            setState(a, KavuArea::STATE_OVER);
        } else if (a->state == KavuArea::STATE_DOWN) {
            if (clicked && !call(a->onClick, a->path)) return;
            setState(a, KavuArea::STATE_OVER);
        }
    }
    // Each press can click once at most.
    _pressedArea = nullptr;
}
