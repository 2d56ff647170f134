#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gw::vector {

struct GradientStop {
    double offset = 0; // 0 at the gradient's start, 1 at its end
    uint32_t rgb = 0;
    double alpha = 1;
    bool operator==(const GradientStop&) const = default;
};

// What a fill or a stroke is painted with: one colour, or a linear or radial gradient in the shape's own
// units (padded beyond its ends).
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };

    Kind kind = Kind::None;
    uint32_t rgb = 0;
    double alpha = 1;
    // Linear: from (x0, y0) to (x1, y1). Radial: from the focal point (x0, y0) out to the circle at (x1, y1)
    // with `radius`.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, radius = 0;
    std::vector<GradientStop> stops;

    static Paint none() { return {}; }
    static Paint solid(uint32_t rgb, double alpha = 1) {
        Paint p;
        p.kind = Kind::Solid;
        p.rgb = rgb;
        p.alpha = alpha;
        return p;
    }
    static Paint linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<GradientStop> stops) {
        return {Kind::Linear, 0, 1, x0, y0, x1, y1, 0, stops};
    }
    static Paint radial(double cx, double cy, double radius, std::initializer_list<GradientStop> stops) {
        return {Kind::Radial, 0, 1, cx, cy, cx, cy, radius, stops};
    }
    static Paint radial(double fx, double fy, double cx, double cy, double radius,
                        std::initializer_list<GradientStop> stops) {
        return {Kind::Radial, 0, 1, fx, fy, cx, cy, radius, stops};
    }
    bool isNone() const { return kind == Kind::None; }
    bool operator==(const Paint&) const = default;
};

} // namespace gw::vector
