#pragma once

#include <cstdint>

namespace gw::vector {

// A glow or blur drawn with an object. Blur sizes are in the object's own units and scale with it: an edge is
// spread over blurX by blurY, reaching half of that beyond where it was.
struct Filter {
    enum class Kind { Glow, Blur };

    Kind kind = Kind::Blur;
    double blurX = 0;
    double blurY = 0;
    uint32_t color = 0xffffff; // glow only
    double alpha = 1;          // glow only
    double strength = 1;       // glow only: the blurred coverage is multiplied by it, then clamped

    static Filter glow(uint32_t color, double blur, double strength = 1, double alpha = 1) {
        return {Kind::Glow, blur, blur, color, alpha, strength};
    }
    static Filter blur(double blurX, double blurY) { return {Kind::Blur, blurX, blurY}; }
    bool operator==(const Filter&) const = default;
};

} // namespace gw::vector
