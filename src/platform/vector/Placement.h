#pragma once

#include "platform/vector/FrameState.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace gw::vector {

class DisplayObject;
class MovieClip;

// The handle to one child of a timeline, for writing clips in code:
//   clip->add(wheel).name("wheel").at(40, 60).tweenTo(24).rotate(360);
// Pose, colour and filter calls change the key being written: the child's first frame until keyAt or tweenTo
// starts another.
class Placement {
public:
    Placement& name(std::string name);
    // The frames the child lives on; `last` 0 runs to the clip's last frame, however many it gets.
    Placement& frames(int first, int last = 0);
    Placement& frame(int n) { return frames(n, n); }

    // A key at that frame, starting from what the child shows there.
    Placement& keyAt(int frame);
    // A key at that frame that the frames since the previous key move toward.
    Placement& tweenTo(int frame, Ease ease = Ease::Linear);

    Placement& at(double x, double y);
    Placement& scale(double s) { return scale(s, s); }
    Placement& scale(double sx, double sy);
    Placement& rotate(double degrees);
    Placement& pose(const Pose& p);
    Placement& alpha(double a);
    Placement& colorTransform(const ColorTransform& ct);
    Placement& tint(uint32_t rgb, double amount);
    Placement& glow(uint32_t color, double blur, double strength = 1, double alpha = 1);
    Placement& blur(double blurX, double blurY);
    Placement& clearFilters();

    DisplayObject& object() const;
    template <class T> T& as() const { return static_cast<T&>(object()); }

private:
    friend class MovieClip;
    Placement(MovieClip& clip, size_t index) : _clip(&clip), _index(index) {}
    FrameState& state();
    Placement& changed();

    MovieClip* _clip;
    size_t _index;
    int _key = 0; // 0: the child's first frame
};

} // namespace gw::vector
