#pragma once

#include "platform/display/FragmentFilter.h"
#include "platform/display/RgbaImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace gw {
class ConcreteTexture;
}

// Driving snow over the image it is put on: three layers of flakes of three sizes drift with the wind, fall
// with gravity and wobble a little. How much snow there is, how fast its clock runs and how strong the wind
// is may change from frame to frame. The flakes are the top share of a noise texture's grey levels, as wide
// as the thickness; the snow lightens the image, and the result is opaque.
class BlizzardFilter : public gw::FragmentFilter {
public:
    static constexpr int NOISE_SIZE = 512;
    // How fast each layer's pattern drifts, as a share of the near layer's: the middle layer 0.3, the far
    // layer of small flakes 0.06, so the farther a layer, the slower it goes.
    static constexpr double MIDDLE_DRIFT = 0.3;
    static constexpr double FAR_DRIFT = 0.06;
    static constexpr double GRAVITY = 9.8;

    // The values of one drawing, with the clock already stepped.
    struct Frame {
        double time = 0;
        double thickness = 0.2;
        double wind = 5;
    };

    // The noise is drawn from seed; without one, from the game's random source.
    explicit BlizzardFilter(std::optional<uint32_t> seed = std::nullopt);
    ~BlizzardFilter() override;

    double thickness = 0.2;
    double wind = 5;
    double speed = 0.2;

    double totalTime() const { return _totalTime; }
    void resetTime() { _totalTime = 0; }
    // Lets go of the noise texture; the filter then draws the image without snow.
    void dispose();
    bool disposed() const { return !_noise; }

    std::string fragmentSource(int pass) const override;
    void setUniforms(int pass, gw::FilterUniforms& u) override;

    // The grey noise of a seed, 512 pixels square, opaque.
    static gw::RgbaImage makeNoise(uint32_t seed);
    // What the snow program draws at (u, v) of its input (0 to 1, v downward): input is the premultiplied
    // input pixel there, noise samples the noise's grey level (0 to 1) at texture coordinates that wrap.
    // Premultiplied red, green, blue and alpha, 0 to 1.
    static std::array<double, 4> shade(double u, double v, const std::array<double, 4>& input,
                                       const std::function<double(double, double)>& noise,
                                       const Frame& frame);
    // The snow a noise value gives at a thickness: none below the top share of the range, rising smoothly to
    // full at the top; none at all for a thickness of 0.
    static double snowOf(double noise, double thickness);

private:
    std::shared_ptr<gw::ConcreteTexture> _noise;
    double _totalTime = 0;
    std::optional<double> _lastTime;
};
