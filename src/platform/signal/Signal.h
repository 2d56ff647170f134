#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gw {

// A slot's registration. Disconnecting is safe at any time: after the signal is gone, twice, or from inside
// the slot while it runs.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> alive) : _alive(std::move(alive)) {}

    void disconnect() {
        if (auto alive = _alive.lock()) *alive = false;
        _alive.reset();
    }
    bool connected() const {
        auto alive = _alive.lock();
        return alive && *alive;
    }

private:
    std::weak_ptr<bool> _alive;
};

// Disconnects on destruction: an object that listens holds one of these per signal, so it can never be called
// after it is gone.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, Connection())) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            _c.disconnect();
            _c = std::exchange(o._c, Connection());
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        _c.disconnect();
        _c = std::move(c);
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _c.disconnect(); }

    void disconnect() { _c.disconnect(); }
    bool connected() const { return _c.connected(); }

private:
    Connection _c;
};

// A typed multicast callback list. Slots run in the order they were added. A slot may add or remove slots
// (itself included) while the signal dispatches: removed slots are not called afterwards, added ones wait for
// the next dispatch.
template <typename... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        *_token = false;
        removeAll();
    }

    Connection add(Slot slot) { return insert(std::move(slot), false); }
    Connection addOnce(Slot slot) { return insert(std::move(slot), true); }
    void remove(Connection& c) { c.disconnect(); }

    void removeAll() {
        for (auto& e : _entries)
            *e->alive = false;
        _entries.clear();
    }

    std::size_t numListeners() const {
        return std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return *e->alive; });
    }

    void dispatch(Args... args) {
        // Work on a snapshot: slots may change the list, and the signal itself may be destroyed by a slot.
        auto snapshot = _entries;
        auto token = _token;
        for (auto& e : snapshot) {
            if (!*token) return;
            if (!*e->alive) continue;
            if (e->once) *e->alive = false;
            auto keep = e; // keeps the function alive while it runs even if it disconnects itself
            keep->slot(args...);
        }
        if (*token) prune();
    }

private:
    struct Entry {
        Slot slot;
        bool once;
        std::shared_ptr<bool> alive;
    };

    Connection insert(Slot slot, bool once) {
        prune();
        auto e = std::make_shared<Entry>(Entry{std::move(slot), once, std::make_shared<bool>(true)});
        _entries.push_back(e);
        return Connection(e->alive);
    }
    void prune() {
        std::erase_if(_entries, [](const auto& e) { return !*e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _token = std::make_shared<bool>(true);
};

} // namespace gw
