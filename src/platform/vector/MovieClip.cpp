/*
 * Works out how each placed child looks on the current frame and hands the visible ones to the
 * container. An entry holds a base state and keys sorted by frame; entryStateAt picks or blends
 * them, and applyFrame pushes the result into the child objects. Placement's pose, colour and
 * filter calls edit one state of one entry and then apply the frame again, so an edit shows at
 * once. Handles find their entry by index, so entries must keep their order while handles are in
 * use.
 */
#include "platform/vector/MovieClip.h"

#include <algorithm>
#include <stdexcept>

namespace gw::vector {

namespace {

// Reshapes progress from 0 to 1 while keeping both ends fixed. QuadInOut joins two parabolas at
// 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
double eased(double t, Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return 1 - (1 - t) * (1 - t);
    case Ease::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

uint32_t mixRgb(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double v = mix((a >> shift) & 0xff, (b >> shift) & 0xff, t);
        out |= static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)) << shift;
    }
    return out;
}

FrameState between(const FrameState& from, const FrameState& to, double t) {
    // Whatever is not blended below stays as `from` has it.
    FrameState s = from;
    s.tweened = false;
    // Rotation is blended as a plain number, so 0 to 360 makes a full turn instead of standing
    // still.
    s.pose = {mix(from.pose.x, to.pose.x, t), mix(from.pose.y, to.pose.y, t),
              mix(from.pose.scaleX, to.pose.scaleX, t), mix(from.pose.scaleY, to.pose.scaleY, t),
              mix(from.pose.rotation, to.pose.rotation, t)};
    const ColorTransform &a = from.colorTransform, &b = to.colorTransform;
    s.colorTransform = {
        mix(a.redMultiplier, b.redMultiplier, t),   mix(a.greenMultiplier, b.greenMultiplier, t),
        mix(a.blueMultiplier, b.blueMultiplier, t), mix(a.alphaMultiplier, b.alphaMultiplier, t),
        mix(a.redOffset, b.redOffset, t),           mix(a.greenOffset, b.greenOffset, t),
        mix(a.blueOffset, b.blueOffset, t),         mix(a.alphaOffset, b.alphaOffset, t)};
    // Filters are paired by position, so both lists need the same kinds in the same order.
    // Otherwise the `from` filters hold until the next key is reached.
    bool sameFilters = from.filters.size() == to.filters.size() &&
                       std::equal(from.filters.begin(), from.filters.end(), to.filters.begin(),
                                  [](const Filter& x, const Filter& y) { return x.kind == y.kind; });
    if (sameFilters) {
        for (size_t i = 0; i < s.filters.size(); ++i) {
            const Filter &x = from.filters[i], &y = to.filters[i];
            s.filters[i] = {x.kind,
                            mix(x.blurX, y.blurX, t),
                            mix(x.blurY, y.blurY, t),
                            mixRgb(x.color, y.color, t),
                            mix(x.alpha, y.alpha, t),
                            mix(x.strength, y.strength, t)};
        }
    }
    return s;
}

} // namespace

MovieClip::MovieClip(int totalFrames)
    : Container(ObjectKind::MovieClip), _totalFrames(std::max(1, totalFrames)) {}

void MovieClip::setTotalFrames(int frames) {
    int least = 1;
    // The map is sorted by frame, so its last key is the highest labelled frame. In the loop
    // below, a span with `last` 0 counts by its first frame alone.
    if (!_labels.empty()) least = std::max(least, _labels.rbegin()->first);
    for (auto& e : _entries)
        least = std::max({least, e.first, e.last});
    _totalFrames = std::max(frames, least);
    if (_currentFrame > _totalFrames) _currentFrame = _totalFrames;
    applyFrame();
}

void MovieClip::gotoAndStop(int frame) {
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    applyFrame();
}

bool MovieClip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    // Frames start at 1, so 0 can only mean that the label was not found.
    if (f == 0) return false;
    gotoAndStop(f);
    return true;
}

void MovieClip::addLabel(int frame, std::string label) {
    if (frame < 1) throw std::logic_error("[MovieClip.addLabel] frame " + std::to_string(frame));
    // Stored before the clip grows, so that setTotalFrames counts it. A label already on this
    // frame is replaced.
    _labels[frame] = std::move(label);
    if (frame > _totalFrames) setTotalFrames(frame);
}

const std::string* MovieClip::labelAt(int frame) const {
    auto it = _labels.find(frame);
    return it == _labels.end() ? nullptr : &it->second;
}

int MovieClip::frameOfLabel(std::string_view label) const {
    // Runs in frame order, so the first match is the lowest frame with the label.
    for (auto& [frame, name] : _labels)
        if (name == label) return frame;
    return 0;
}

Placement MovieClip::add(ObjectPtr child) {
    if (!child) throw std::logic_error("[MovieClip.add] no object");
    if (isHeld(*child)) throw std::logic_error("[MovieClip.add] \"" + child->name() + "\" is placed already");
    if (isOrIsInside(*child)) throw std::logic_error("[MovieClip.add] a clip cannot hold itself");
    setHeld(*child, true);
    Entry e;
    // Colour and filters are read before the pointer is moved away and before applyFrame
    // overwrites them on the object. The pose is not read from the object.
    e.base.colorTransform = child->colorTransform();
    e.base.filters = child->filters();
    e.object = std::move(child);
    _entries.push_back(std::move(e));
    applyFrame();
    return Placement(*this, _entries.size() - 1);
}

Placement MovieClip::add(ObjectPtr child, std::string name) {
    Placement p = add(std::move(child));
    p.name(std::move(name));
    return p;
}

Placement MovieClip::placement(const DisplayObject& child) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].object.get() == &child) return Placement(*this, i);
    throw std::logic_error("[MovieClip.placement] \"" + child.name() + "\" is not on this timeline");
}

FrameState MovieClip::stateAt(const DisplayObject& child, int frame) const {
    for (auto& e : _entries)
        if (e.object.get() == &child) return entryStateAt(e, frame);
    // An object that is not on this timeline gets a default state here, where placement() throws.
    return {};
}

// Finds the newest key at or before the frame, or the base state from the entry's first frame, and
// blends toward the following key if that one is tweened. With no earlier key and a linear key of
// 360 degrees at frame 24, frame 12 gives t = 11/23, about 172 degrees; frame 24 itself returns
// the key unblended.
FrameState MovieClip::entryStateAt(const Entry& e, int frame) const {
    auto next = e.keys.upper_bound(frame);
    const FrameState* from = &e.base;
    int fromFrame = e.first;
    if (next != e.keys.begin()) {
        auto prev = std::prev(next);
        from = &prev->second;
        fromFrame = prev->first;
    }
    // The last test covers a key that lies at or before the entry's first frame, where the
    // division below would have a zero or negative span.
    if (next == e.keys.end() || !next->second.tweened || next->first <= fromFrame) return *from;
    double t = double(frame - fromFrame) / double(next->first - fromFrame);
    return between(*from, next->second, eased(std::clamp(t, 0.0, 1.0), next->second.ease));
}

void MovieClip::applyFrame() {
    std::vector<ObjectPtr> shown;
    for (auto& e : _entries) {
        if (!e.livesOn(_currentFrame, _totalFrames)) continue;
        FrameState s = entryStateAt(e, _currentFrame);
        // The timeline owns these three properties: values set directly on a shown child last only
        // until the next applyFrame.
        e.object->setMatrix(s.pose.matrix());
        e.object->setColorTransform(s.colorTransform);
        e.object->setFilters(s.filters);
        shown.push_back(e.object);
    }
    showChildren(std::move(shown));
}

std::shared_ptr<DisplayObject> MovieClip::clone() const {
    auto m = std::make_shared<MovieClip>(_totalFrames);
    copyPropertiesTo(*m);
    m->_labels = _labels;
    for (auto& e : _entries) {
        // Entries are copied whole instead of going through add(), which would start from the
        // child's current look and lose the keys. The copied entry still points at the original
        // child until the next line replaces it.
        Entry copy = e;
        copy.object = e.object->clone();
        setHeld(*copy.object, true);
        m->_entries.push_back(std::move(copy));
    }
    m->_currentFrame = _currentFrame;
    m->applyFrame();
    return m;
}

// --- Placement

FrameState& Placement::state() {
    // Looked up afresh on each call, because adding a child can reallocate the entries and leave a
    // kept reference dangling. A nonzero _key was put in the map by keyAt.
    auto& e = _clip->_entries[_index];
    if (_key == 0) return e.base;
    return e.keys[_key];
}

Placement& Placement::changed() {
    _clip->applyFrame();
    return *this;
}

DisplayObject& Placement::object() const {
    return *_clip->_entries[_index].object;
}

Placement& Placement::name(std::string name) {
    object().setName(std::move(name));
    return *this;
}

Placement& Placement::frames(int first, int last) {
    if (first < 1 || (last != 0 && last < first))
        throw std::logic_error("[Placement.frames] " + std::to_string(first) + " to " + std::to_string(last));
    auto& e = _clip->_entries[_index];
    e.first = first;
    e.last = last;
    // A span past the end lengthens the clip: frames(10, 20) on a clip of 12 frames makes it 20.
    // The entry is updated first, so setTotalFrames sees the new span.
    if (std::max(first, last) > _clip->_totalFrames) _clip->setTotalFrames(std::max(first, last));
    return changed();
}

Placement& Placement::keyAt(int frame) {
    if (frame < 1) throw std::logic_error("[Placement.keyAt] frame " + std::to_string(frame));
    auto& e = _clip->_entries[_index];
    // An existing key is only selected, its state kept. For a new one the state is worked out
    // before the insertion, since `e.keys[frame]` would otherwise create a default key and be
    // found by the lookup. A new key starts untweened, so the frames before it hold the earlier
    // state unless tweenTo marks it.
    if (!e.keys.count(frame)) {
        FrameState s = _clip->entryStateAt(e, frame);
        s.tweened = false;
        e.keys[frame] = s;
    }
    _key = frame;
    return changed();
}

Placement& Placement::tweenTo(int frame, Ease ease) {
    keyAt(frame);
    // The flag sits on the key being arrived at, together with its easing, and not on the key the
    // movement starts from.
    state().tweened = true;
    state().ease = ease;
    return changed();
}

Placement& Placement::at(double x, double y) {
    state().pose.x = x;
    state().pose.y = y;
    return changed();
}

Placement& Placement::scale(double sx, double sy) {
    state().pose.scaleX = sx;
    state().pose.scaleY = sy;
    return changed();
}

Placement& Placement::rotate(double degrees) {
    state().pose.rotation = degrees;
    return changed();
}

Placement& Placement::pose(const Pose& p) {
    state().pose = p;
    return changed();
}

Placement& Placement::alpha(double a) {
    state().colorTransform.alphaMultiplier = a;
    return changed();
}

Placement& Placement::colorTransform(const ColorTransform& ct) {
    state().colorTransform = ct;
    return changed();
}

Placement& Placement::tint(uint32_t rgb, double amount) {
    // The tint replaces the whole colour transform, so the alpha set earlier is saved and put
    // back.
    double a = state().colorTransform.alphaMultiplier;
    state().colorTransform = ColorTransform::tint(rgb, amount);
    state().colorTransform.alphaMultiplier = a;
    return changed();
}

Placement& Placement::glow(uint32_t color, double blur, double strength, double alpha) {
    // Appends to the list that keyAt copied from the earlier state. After glow().tweenTo(24),
    // another glow() gives key 24 two filters against one, and the lists no longer blend; calling
    // clearFilters() first keeps them matched.
    state().filters.push_back(Filter::glow(color, blur, strength, alpha));
    return changed();
}

Placement& Placement::blur(double blurX, double blurY) {
    state().filters.push_back(Filter::blur(blurX, blurY));
    return changed();
}

Placement& Placement::clearFilters() {
    state().filters.clear();
    return changed();
}

} // namespace gw::vector
