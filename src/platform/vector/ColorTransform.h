#pragma once

#include <cstdint>

namespace gw::vector {

// Per channel: value × multiplier + offset, on unpremultiplied 0..255 channels, clamped. An object's alpha is
// its alpha multiplier.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    static ColorTransform alpha(double a) { return {1, 1, 1, a, 0, 0, 0, 0}; }
    // Moves the colours toward `rgb` by `amount` (0 none, 1 all of it); alpha is kept.
    static ColorTransform tint(uint32_t rgb, double amount);

    // This transform applied first, then `outer` (how a child's transform meets its parent's).
    ColorTransform then(const ColorTransform& outer) const;
    bool isIdentity() const { return *this == ColorTransform{}; }
    bool onlyAlpha() const;
    bool operator==(const ColorTransform&) const = default;
};

inline ColorTransform ColorTransform::tint(uint32_t rgb, double amount) {
    double k = 1 - amount;
    return {k, k, k, 1, amount * ((rgb >> 16) & 0xff), amount * ((rgb >> 8) & 0xff), amount * (rgb & 0xff),
            0};
}

inline ColorTransform ColorTransform::then(const ColorTransform& o) const {
    return {redMultiplier * o.redMultiplier,
            greenMultiplier * o.greenMultiplier,
            blueMultiplier * o.blueMultiplier,
            alphaMultiplier * o.alphaMultiplier,
            redOffset * o.redMultiplier + o.redOffset,
            greenOffset * o.greenMultiplier + o.greenOffset,
            blueOffset * o.blueMultiplier + o.blueOffset,
            alphaOffset * o.alphaMultiplier + o.alphaOffset};
}

inline bool ColorTransform::onlyAlpha() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

} // namespace gw::vector
