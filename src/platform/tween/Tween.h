#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gw {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut };
// Progress through an ease, t from 0 to 1.
double ease(Ease e, double t);

// One step of a timeline, advanced by seconds of the frame clock.
class Animatable {
public:
    virtual ~Animatable() = default;
    // Advances; once finished, returns the part of seconds that was not needed (so a sequence hands it to
    // its next step). Nothing while still running.
    virtual std::optional<double> advance(double seconds) = 0;
    virtual bool finished() const = 0;
};

// Moves numeric properties from their values at the tween's start (after its delay) to end values.
class Tween : public Animatable {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    explicit Tween(double duration, Ease e = Ease::Linear);

    Tween& to(Getter get, Setter set, double end);
    Tween& to(double& value, double end);
    // From a given start instead of the property's value at the start.
    Tween& fromTo(Setter set, double start, double end);
    Tween& delay(double seconds);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    std::optional<double> advance(double seconds) override;
    bool finished() const override { return _finished; }
    double duration() const { return _duration; }
    double elapsed() const { return _elapsed; }

private:
    struct Property {
        Getter get;
        Setter set;
        double start = 0, end = 0;
        bool fixedStart = false;
    };
    double _duration;
    Ease _ease;
    double _delay = 0;
    double _elapsed = 0; // after the delay
    bool _started = false, _finished = false;
    std::vector<Property> _properties;
    std::function<void()> _onStart, _onUpdate, _onComplete;
};

// Calls a function and finishes at once.
class TweenCall : public Animatable {
public:
    explicit TweenCall(std::function<void()> fn) : _fn(std::move(fn)) {}
    std::optional<double> advance(double seconds) override;
    bool finished() const override { return _done; }

private:
    std::function<void()> _fn;
    bool _done = false;
};

// Steps one after another; time left over by one step goes to the next in the same frame.
class TweenSequence : public Animatable {
public:
    TweenSequence& add(std::unique_ptr<Animatable> step);
    TweenSequence& wait(double seconds);
    TweenSequence& call(std::function<void()> fn);
    TweenSequence& onComplete(std::function<void()> fn);

    std::optional<double> advance(double seconds) override;
    bool finished() const override { return _finished; }

private:
    std::vector<std::unique_ptr<Animatable>> _steps;
    size_t _current = 0;
    bool _finished = false;
    std::function<void()> _onComplete;
};

// Steps side by side; finished when the longest is.
class TweenParallel : public Animatable {
public:
    TweenParallel& add(std::unique_ptr<Animatable> step);
    TweenParallel& onComplete(std::function<void()> fn);

    std::optional<double> advance(double seconds) override;
    bool finished() const override { return _finished; }

private:
    std::vector<std::unique_ptr<Animatable>> _steps;
    bool _finished = false;
    std::function<void()> _onComplete;
};

// A running animation's registration: cancelling stops it where it is, and nothing of it is called again.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<bool> live) : _live(std::move(live)) {}
    void cancel();
    bool running() const;

private:
    std::weak_ptr<bool> _live;
};

// The running animations, stepped once per frame by the frame clock. The first add hooks them to the
// runtime stage's frame event; update() may also be called directly.
class Tweens {
public:
    static TweenHandle add(std::unique_ptr<Animatable> animation);
    // A single property tween.
    static TweenHandle to(Tween::Getter get, Tween::Setter set, double end, double duration,
                          Ease e = Ease::Linear, double delay = 0,
                          std::function<void()> onComplete = nullptr);

    // Advances by the clock's time since the last update (or since the first animation was added).
    static void update();
    // Advances by a given time.
    static void advance(double seconds);
    static size_t running();
    static void reset();
};

} // namespace gw
