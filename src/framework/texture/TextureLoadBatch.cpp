/*
 * Loads the named atlases in turn: step starts one, its callback reaches onOne, and onOne either
 * sets the timer for the next step or ends the batch.
 */
#include "framework/texture/TextureLoadBatch.h"

#include "framework/texture/TextureManager.h"

TextureLoadBatch::TextureLoadBatch(std::vector<std::string> names, std::function<void(bool)> onLoaded,
                                   bool forcedAsync)
    : _names(std::move(names)), _onLoaded(std::move(onLoaded)), _forcedAsync(forcedAsync) {}

void TextureLoadBatch::start() {
    step();
}

void TextureLoadBatch::cancel() {
    _timer.cancel();
    *_alive = false;
}

void TextureLoadBatch::step() {
    if (_next >= _names.size()) { // an empty list completes at once
        onOne(true);
        return;
    }
    // The load can outlive this batch, so the callback checks the flag before it touches this.
    std::weak_ptr<bool> alive = _alive;
    TextureManager::loadAtlas(
        _names[_next++],
        [this, alive](bool ok) {
            auto a = alive.lock();
            if (a && *a) onOne(ok);
        },
        _forcedAsync);
}

void TextureLoadBatch::onOne(bool ok) {
    if (!ok) _allLoaded = false;
    if (_next >= _names.size()) {
        // Moved to locals, since release may destroy the members before done is called.
        auto done = std::move(_onLoaded);
        bool all = _allLoaded;
        *_alive = false;
        TextureManager::release(this); // this batch is gone after this line
        if (done) done(all);
        return;
    }
    _timer = gw::Timers::after(20, [this] { step(); });
}
