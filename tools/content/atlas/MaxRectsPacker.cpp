/*
 * Places rectangles one at a time, largest side first, into bins that each carry a list of free
 * rectangles, which may overlap one another. For each picture, pack pads and rounds the size and
 * takes the first bin where place finds room, or opens a new one. Then split cuts the taken area
 * out of that bin's list and prune drops entries lying inside others. The free lists live for one
 * pack call, while _bins keeps the used sizes until the next.
 */
#include "content/atlas/MaxRectsPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace gw::content {

namespace {
// For v of zero or more: with step 4, 13 becomes 16 and 16 stays 16.
int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}
} // namespace

MaxRectsPacker::MaxRectsPacker(int maxWidth, int maxHeight, int gap, int align)
    : _maxWidth(maxWidth), _maxHeight(maxHeight), _gap(std::max(0, gap)), _align(std::max(1, align)) {}

std::vector<MaxRectsPacker::Placement> MaxRectsPacker::pack(const std::vector<Size>& sizes) {
    _bins.clear();
    std::vector<Placement> out(sizes.size());
    // Largest side first packs tightest; the index breaks ties so equal inputs give equal atlases.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int ma = std::max(sizes[a].width, sizes[a].height), mb = std::max(sizes[b].width, sizes[b].height);
        if (ma != mb) return ma > mb;
        return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
    });

    std::vector<Free> free;
    for (size_t i : order) {
        const Size& s = sizes[i];
        // A skipped picture, empty ones included, keeps the default placement with bin -1.
        if (s.width <= 0 || s.height <= 0 || s.width > _maxWidth || s.height > _maxHeight) continue;
        // The gap is left out where it would push a full-size picture past the bin.
        int w = std::min(roundUp(s.width + _gap, _align), _maxWidth);
        int h = std::min(roundUp(s.height + _gap, _align), _maxHeight);
        Rect r{};
        size_t bin = 0;
        for (; bin < free.size(); ++bin)
            if (place(free[bin], w, h, r)) break;
        if (bin == free.size()) {
            // A new bin is one free rectangle of full size. w and h were clamped to that size, so
            // this place call must succeed and its result needs no check.
            free.push_back({{{0, 0, _maxWidth, _maxHeight}}});
            _bins.push_back({});
            place(free[bin], w, h, r);
        }
        split(free[bin], r);
        prune(free[bin]);
        out[i] = {static_cast<int>(bin), r.x, r.y};
        Bin& b = _bins[bin];
        // The used size counts the picture without its gap: width 10 at x 16 with align 4 gives
        // 28, not 32.
        b.width = std::max(b.width, std::min(roundUp(r.x + s.width, _align), _maxWidth));
        b.height = std::max(b.height, std::min(roundUp(r.y + s.height, _align), _maxHeight));
    }
    return out;
}

// The smaller leftover decides, the larger one breaks ties: for 20x20, a free 24x60 (4 and 40
// left) beats 30x30 (10 and 10). `out` is untouched when nothing fits.
bool MaxRectsPacker::place(Free& bin, int w, int h, Rect& out) const {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    bool found = false;
    for (const Rect& f : bin.rects) {
        if (f.w < w || f.h < h) continue;
        int dw = f.w - w, dh = f.h - h;
        int shortSide = std::min(dw, dh), longSide = std::max(dw, dh);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            out = {f.x, f.y, w, h};
            found = true;
        }
    }
    return found;
}

// Free rectangles overlap, so each one that `u` touches must be cut, not just the chosen one. The
// strips keep the full height or width: 40x20 taken from the corner of 100x100 leaves 60x100 at x
// 40 and 100x80 at y 20.
void MaxRectsPacker::split(Free& bin, const Rect& u) {
    std::vector<Rect> next;
    next.reserve(bin.rects.size() + 4);
    for (const Rect& f : bin.rects) {
        if (u.x >= f.x + f.w || u.x + u.w <= f.x || u.y >= f.y + f.h || u.y + u.h <= f.y) {
            next.push_back(f);
            continue;
        }
        if (u.x > f.x) next.push_back({f.x, f.y, u.x - f.x, f.h});
        if (u.x + u.w < f.x + f.w) next.push_back({u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
        if (u.y > f.y) next.push_back({f.x, f.y, f.w, u.y - f.y});
        if (u.y + u.h < f.y + f.h) next.push_back({f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
    }
    bin.rects = std::move(next);
}

void MaxRectsPacker::prune(Free& bin) {
    std::vector<Rect>& r = bin.rects;
    std::vector<bool> gone(r.size(), false);
    for (size_t i = 0; i < r.size(); ++i) {
        if (gone[i]) continue;
        for (size_t j = 0; j < r.size(); ++j) {
            if (i == j || gone[j]) continue;
            // Of two equal rectangles the later one goes.
            if (r[j].contains(r[i]) && !(r[i].contains(r[j]) && i < j)) {
                gone[i] = true;
                break;
            }
        }
    }
    std::vector<Rect> kept;
    for (size_t i = 0; i < r.size(); ++i)
        if (!gone[i]) kept.push_back(r[i]);
    r = std::move(kept);
}

} // namespace gw::content
