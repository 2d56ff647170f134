/*
 * Advances animations by the time that passed between frames. The first registration hooks the
 * engine to the stage's frame event; each update turns clock milliseconds into seconds and passes
 * them to every live animation. An animation answers with the seconds it did not need, or with
 * nothing while it still runs, and sequences and parallels build on that answer. A shared flag per
 * registration links the engine's list, the caller's handle and the animation being advanced, so a
 * cancel from inside a callback takes effect within the same frame.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace gw {

namespace {
// The registration of the animation being advanced: a callback that cancels it stops the rest of its steps
// within the same frame.
const bool* advancingLive = nullptr;
// With no flag set, as when an animation is advanced directly and not through the engine, it
// counts as live.
bool stillLive() {
    return !advancingLive || *advancingLive;
}
} // namespace

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    default:
        return t;
    }
}

Tween::Tween(double duration, Ease e) : _duration(std::max(0.0, duration)), _ease(e) {}

Tween& Tween::to(Getter get, Setter set, double end) {
    _properties.push_back({std::move(get), std::move(set), 0, end, false});
    return *this;
}

Tween& Tween::to(double& value, double end) {
    // The tween keeps this address, so the variable must outlive every advance of the tween.
    double* p = &value;
    return to([p] { return *p; }, [p](double v) { *p = v; }, end);
}

Tween& Tween::fromTo(Setter set, double start, double end) {
    _properties.push_back({nullptr, std::move(set), start, end, true});
    return *this;
}

Tween& Tween::delay(double seconds) {
    _delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    _onStart = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    _onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return *this;
}

// With a delay of 0.5 and a duration of 1, advancing by 2 spends 0.5 waiting and 1 moving, and
// returns 0.5.
std::optional<double> Tween::advance(double seconds) {
    if (_finished) return seconds;
    if (_delay > 0) {
        double used = std::min(_delay, seconds);
        _delay -= used;
        seconds -= used;
        if (_delay > 0) return std::nullopt;
    }
    // Start values are read only once the delay is used up, so changes made to a property before
    // then are picked up.
    if (!_started) {
        _started = true;
        for (Property& p : _properties)
            if (!p.fixedStart) p.start = p.get ? p.get() : 0;
        if (_onStart) _onStart();
    }
    double used = std::min(seconds, _duration - _elapsed);
    _elapsed += used;
    // A zero duration counts as complete, which avoids dividing by zero and puts the properties at
    // their ends on the first step.
    double t = _duration > 0 ? _elapsed / _duration : 1;
    double k = ease(_ease, t);
    // The last step writes the end value itself, so rounding in the interpolation cannot leave a
    // property slightly off.
    for (Property& p : _properties)
        p.set(t >= 1 ? p.end : p.start + (p.end - p.start) * k);
    if (_onUpdate) _onUpdate();
    if (t < 1) return std::nullopt;
    _finished = true;
    if (_onComplete && stillLive()) _onComplete();
    return seconds - used;
}

std::optional<double> TweenCall::advance(double seconds) {
    if (!_done) {
        _done = true;
        if (_fn) _fn();
    }
    return seconds;
}

TweenSequence& TweenSequence::add(std::unique_ptr<Animatable> step) {
    if (step) _steps.push_back(std::move(step));
    return *this;
}
TweenSequence& TweenSequence::wait(double seconds) {
    // A tween without properties only uses up time, and hands on what is left over like any other
    // step.
    return add(std::make_unique<Tween>(seconds));
}
TweenSequence& TweenSequence::call(std::function<void()> fn) {
    return add(std::make_unique<TweenCall>(std::move(fn)));
}
TweenSequence& TweenSequence::onComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return *this;
}

// Steps of 0.3 and 0.5 advanced by 1 both finish in this call and leave 0.2. An empty sequence
// finishes at once and returns all the time.
std::optional<double> TweenSequence::advance(double seconds) {
    if (_finished) return seconds;
    while (_current < _steps.size()) {
        if (!stillLive()) return std::nullopt;
        auto left = _steps[_current]->advance(seconds);
        if (!left) return std::nullopt;
        seconds = *left;
        ++_current;
    }
    _finished = true;
    if (_onComplete && stillLive()) _onComplete();
    return seconds;
}

TweenParallel& TweenParallel::add(std::unique_ptr<Animatable> step) {
    if (step) _steps.push_back(std::move(step));
    return *this;
}
TweenParallel& TweenParallel::onComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return *this;
}

// The step that ends last leaves the least time, so that is the result: steps of 1 and 3 advanced
// by 4 leave 3 and 1, and 1 is returned.
std::optional<double> TweenParallel::advance(double seconds) {
    if (_finished) return seconds;
    std::optional<double> least = seconds;
    for (auto& s : _steps) {
        if (!stillLive()) return std::nullopt;
        // Steps that finished in an earlier call have no say in the leftover, since their end lies
        // before this stretch of time.
        bool wasFinished = s->finished();
        auto left = s->advance(wasFinished ? 0 : seconds);
        if (wasFinished) continue;
        if (!left)
            least = std::nullopt;
        else if (least)
            least = std::min(*least, *left);
    }
    if (!least) return std::nullopt;
    _finished = true;
    if (_onComplete && stillLive()) _onComplete();
    return least;
}

namespace {
// The engine's list owns the flag and handles only watch it, so a handle kept after its entry is
// gone reports not running.
struct Entry {
    std::unique_ptr<Animatable> animation;
    std::shared_ptr<bool> live;
};

struct EngineState {
    std::vector<std::shared_ptr<Entry>> entries;
    std::optional<double> lastUpdateMs;
    ScopedConnection frame;
};

EngineState& engine() {
    static EngineState s;
    return s;
}
} // namespace

void TweenHandle::cancel() {
    if (auto live = _live.lock()) *live = false;
    _live.reset();
}

bool TweenHandle::running() const {
    auto live = _live.lock();
    return live && *live;
}

TweenHandle Tweens::add(std::unique_ptr<Animatable> animation) {
    EngineState& s = engine();
    if (!animation) return {};
    if (!s.frame.connected()) s.frame = Runtime::stage().enterFrame.add([] { update(); });
    if (!s.lastUpdateMs) s.lastUpdateMs = Clock::nowPrecise(); // time counts from the first animation
    auto e = std::make_shared<Entry>(Entry{std::move(animation), std::make_shared<bool>(true)});
    s.entries.push_back(e);
    return TweenHandle(e->live);
}

TweenHandle Tweens::to(Tween::Getter get, Tween::Setter set, double end, double duration, Ease e,
                       double delay, std::function<void()> onComplete) {
    auto t = std::make_unique<Tween>(duration, e);
    t->to(std::move(get), std::move(set), end).delay(delay);
    if (onComplete) t->onComplete(std::move(onComplete));
    return add(std::move(t));
}

void Tweens::update() {
    EngineState& s = engine();
    double now = Clock::nowPrecise();
    // A clock that has not moved on, or has gone back, advances nothing.
    double elapsed = s.lastUpdateMs ? now - *s.lastUpdateMs : 0;
    s.lastUpdateMs = now;
    if (elapsed > 0) advance(elapsed / 1000.0);
}

void Tweens::advance(double seconds) {
    EngineState& s = engine();
    // A snapshot: callbacks may add (those start next frame) or cancel animations.
    auto snapshot = s.entries;
    // The copied pointers also keep an animation alive if its own callback calls reset(), which
    // empties the engine's list.
    for (auto& e : snapshot) {
        if (!*e->live) continue;
        // Put back afterwards, so a callback that advances the engine itself does not lose the
        // flag of the animation it was called from.
        const bool* outer = advancingLive;
        advancingLive = e->live.get();
        bool done = e->animation->advance(seconds).has_value();
        advancingLive = outer;
        if (done) *e->live = false;
    }
    // Entries are removed only after the loop, both finished and cancelled ones.
    std::erase_if(s.entries, [](const auto& e) { return !*e->live; });
}

size_t Tweens::running() {
    auto& entries = engine().entries;
    return std::count_if(entries.begin(), entries.end(), [](const auto& e) { return *e->live; });
}

void Tweens::reset() {
    EngineState& s = engine();
    for (auto& e : s.entries)
        *e->live = false;
    s.entries.clear();
    // Without this, the next animation's first update would also count the idle time since the
    // reset.
    s.lastUpdateMs.reset();
    s.frame.disconnect();
}

} // namespace gw
