#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The shared pool of one kind of element state. States are never freed: each lives either in some player's
// list or here, and an empty pool grows by a block, so play allocates nothing once the pool has grown.
template <class State> class KavuStatePool {
public:
    static constexpr std::size_t GROWTH = 101;

    // A state reset to its defaults; the taker sets its ids and playhead.
    static State* getFromPool() {
        if (!_poolTail) grow();
        State* s = _poolTail;
        _poolTail = s->prev;
        if (_poolTail)
            _poolTail->next = nullptr;
        else
            _poolHead = nullptr;
        --_size;
        s->resetForUse();
        return s;
    }

    static void returnToPool(State* s) {
        s->next = nullptr;
        append(s, s);
    }

    // Hands back a whole chain, from `head` along the `next` links.
    static void returnListToPool(State* head) {
        if (!head) return;
        State* tail = head;
        while (tail->next) {
            tail = tail->next;
        }
        head->prev = nullptr;
        append(head, tail);
    }

    static std::size_t poolSize() { return _size; }
    static std::size_t createdCount() { return _created; }

private:
    // Pooled states let go of their callbacks at once, so that nothing the callbacks hold outlives the
    // player.
    static void append(State* head, State* tail) {
        head->prev = _poolTail;
        if (_poolTail)
            _poolTail->next = head;
        else
            _poolHead = head;
        _poolTail = tail;
        for (State* s = head; s; s = s->next) {
            s->releaseCallbacks();
            ++_size;
        }
    }

    static void grow() {
        auto block = std::make_unique<State[]>(GROWTH);
        for (std::size_t i = 0; i + 1 < GROWTH; ++i) {
            block[i].next = &block[i + 1];
            block[i + 1].prev = &block[i];
        }
        block[0].prev = nullptr;
        block[GROWTH - 1].next = nullptr;
        _created += GROWTH;
        append(&block[0], &block[GROWTH - 1]);
        _blocks.push_back(std::move(block));
    }

    static inline State* _poolHead = nullptr;
    static inline State* _poolTail = nullptr;
    static inline std::size_t _size = 0;
    static inline std::size_t _created = 0;
    static inline std::vector<std::unique_ptr<State[]>> _blocks;
};
