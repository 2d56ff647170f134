#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gw {

// Key codes are the classic runtime's numbering (letters 65-90, digits 48-57, LEFT 37, SPACE 32, ...), TV
// remote keys from 16777216 up. KeyCodes.h lists the ones the game uses.
struct KeyEvent {
    uint32_t keyCode = 0;
    uint32_t charCode = 0;
    int keyLocation = 0; // 0 standard, 1 left, 2 right, 3 numpad
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    bool repeat = false;

    bool stopped = false;
    bool defaultPrevented = false;
    void stopPropagation() { stopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

struct PointerEvent {
    float stageX = 0, stageY = 0;       // stage pixels
    float movementX = 0, movementY = 0; // since the previous pointer event
    int button = 0;                     // 0 left, 1 middle, 2 right
    float wheelDelta = 0;               // lines; positive away from the user
    bool buttonDown = false;

    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

struct TouchEvent {
    enum class Phase { Begin, Move, End };
    int touchPointID = 0;
    float stageX = 0, stageY = 0;
    Phase phase = Phase::Begin;
    bool isPrimaryTouchPoint = false;

    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

// An event stream whose listeners have priorities: higher priorities hear an event first, equal ones in the
// order they were added, and a listener that stops the event keeps it from every later one.
template <typename E> class EventChannel {
public:
    using Listener = std::function<void(E&)>;

    Connection add(Listener fn, int priority = 0) {
        auto e =
            std::make_shared<Entry>(Entry{std::move(fn), priority, _serial++, std::make_shared<bool>(true)});
        auto pos = _entries.begin();
        while (pos != _entries.end() && (*pos)->priority >= priority)
            ++pos;
        _entries.insert(pos, e);
        return Connection(e->alive);
    }

    void dispatch(E& event) {
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (!*e->alive) continue;
            e->fn(event);
            if (event.stopped) break;
        }
        std::erase_if(_entries, [](const auto& e) { return !*e->alive; });
    }

    std::size_t numListeners() const {
        std::size_t n = 0;
        for (auto& e : _entries)
            n += *e->alive ? 1 : 0;
        return n;
    }
    void removeAll() {
        for (auto& e : _entries)
            *e->alive = false;
        _entries.clear();
    }

private:
    struct Entry {
        Listener fn;
        int priority;
        uint64_t serial;
        std::shared_ptr<bool> alive;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    uint64_t _serial = 0;
};

} // namespace gw
