/*
 * Registers a list of atlases in slices, so that a long list does not hold up one frame. Each
 * slice works until its time is used up and then sets a timer for the next; the last one has the
 * manager release the batch and reports.
 */
#include "framework/texture/TextureAddBatch.h"

#include "framework/texture/TextureManager.h"
#include "platform/runtime/Clock.h"

TextureAddBatch::TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                 std::vector<std::vector<std::string>> prefixes, std::vector<double> scales,
                                 std::function<void()> onAdded, double timeAllowed)
    : _names(std::move(names)), _filenames(std::move(filenames)), _prefixes(std::move(prefixes)),
      _scales(std::move(scales)), _onAdded(std::move(onAdded)), _timeAllowed(timeAllowed) {}

void TextureAddBatch::start() {
    // The first slice runs at once, so a small batch can be finished and gone before start
    // returns.
    slice();
}

void TextureAddBatch::cancel() {
    _timer.cancel();
}

void TextureAddBatch::slice() {
    double start = gw::Clock::nowPrecise();
    // The four lists are parallel; the shortest decides how many atlases there are.
    size_t count = std::min(_names.size(), _filenames.size());
    // The time is checked after each atlas, so a slice registers at least one even with no time
    // allowed.
    do {
        if (_next >= count) break;
        size_t i = _next++;
        TextureManager::addAtlas(_names[i], _filenames[i],
                                 i < _prefixes.size() ? _prefixes[i] : std::vector<std::string>{},
                                 i < _scales.size() ? _scales[i] : 1.0);
    } while (gw::Clock::nowPrecise() - start < _timeAllowed);
    if (_next >= count) {
        // Moved to a local because the release destroys the member.
        auto done = std::move(_onAdded);
        TextureManager::release(this); // this batch is gone after this line
        if (done) done();
        return;
    }
    _timer = gw::Timers::after(20, [this] { slice(); });
}
