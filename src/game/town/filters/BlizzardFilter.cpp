/*
 * Draws the snow by feeding a shader program with a tiling noise texture and a clock of its own.
 * The constructor makes the noise once; after that each drawing steps the clock in setUniforms()
 * and derives drift and wobble from the total time. shade() and snowOf() work out the same picture
 * on the processor, so a change to the program or its uniforms has to be made there too.
 */
#include "game/town/filters/BlizzardFilter.h"

#include "framework/screens/FrameTime.h"
#include "framework/utils/Random.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The snow program. A thickness of 0 gives no snow at all (the division below would give 0 / 0 where the
// noise is at its top).
constexpr const char* SNOW_SOURCE = R"(
uniform sampler2D uNoise;
uniform float uThickness;
uniform vec2 uDrift;
uniform vec2 uWobble;
uniform float uMiddleDrift;
uniform float uFarDrift;

vec4 snowOf(vec4 n) {
    vec4 x = clamp((n - (1.0 - uThickness)) / uThickness, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

void main() {
    vec2 uv = vTexCoord;
    float a = 0.4 * sin(uWobble.x * uv.x);
    float b = 0.2 * sin(uWobble.y * uv.y);
    vec2 o = 0.1 * vec2(uDrift.x + b, uDrift.y + a);
    vec4 snow = vec4(0.0);
    if (uThickness > 0.0)
        snow = snowOf(texture(uNoise, (o + uv) * 0.5)) + snowOf(texture(uNoise, uMiddleDrift * o + uv)) +
               snowOf(texture(uNoise, (uFarDrift * o + uv) * 1.5));
    snow = vec4(max(snow.rgb, vec3(0.0)), max(snow.a, 1.0));
    fragColor = clamp(texture(uTexture, uv) + snow, 0.0, 1.0);
}
)";

} // namespace

BlizzardFilter::BlizzardFilter(std::optional<uint32_t> seed) {
    FrameTime::reset();
    // The game's random source is drawn from only when no seed is given, so a seeded filter leaves
    // its sequence untouched.
    uint32_t s = seed ? *seed : static_cast<uint32_t>(Random::next() * 4294967296.0);
    gw::TextureOptions options;
    // The drift grows without limit and carries the sampling far outside 0 to 1, so the noise has
    // to wrap.
    options.repeat = true;
    options.mipMaps = false;
    options.smoothing = true;
    _noise = gw::ConcreteTexture::fromImage(makeNoise(s), options);
}

BlizzardFilter::~BlizzardFilter() = default;

void BlizzardFilter::dispose() {
    if (_noise) _noise->dispose();
    // The empty pointer is what marks the filter as disposed, and a second call then does nothing.
    _noise.reset();
}

gw::RgbaImage BlizzardFilter::makeNoise(uint32_t seed) {
    gw::RgbaImage image(NOISE_SIZE, NOISE_SIZE);
    // The output of this generator is fixed by the C++ standard, so a seed gives the same noise on
    // every platform.
    std::mt19937 rng(seed);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        auto grey = static_cast<uint8_t>(rng() & 0xFF);
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = grey;
        image.pixels[i + 3] = 255;
    }
    return image;
}

std::string BlizzardFilter::fragmentSource(int) const {
    return SNOW_SOURCE;
}

void BlizzardFilter::setUniforms(int, gw::FilterUniforms& u) {
    // The clock starts at the first drawing and then counts every gap between drawings.
    const double now = gw::Clock::nowPrecise() / 1000.0;
    if (!_lastTime) _lastTime = now;
    // The speed applies only to the gap since the last drawing, so changing it never makes the
    // snow jump. With speed 0.2, a gap of 0.5 seconds adds 0.1.
    _totalTime += (now - *_lastTime) * speed;
    _lastTime = now;
    const double t = _totalTime;
    // Without noise the thickness goes out as 0, and the program then skips its texture reads.
    u.setFloat("uThickness", _noise ? static_cast<float>(thickness) : 0.f);
    u.setVec2("uDrift", static_cast<float>(-wind * t), static_cast<float>(-GRAVITY * t));
    u.setVec2("uWobble", static_cast<float>(std::sin(0.2 * t) * 10),
              static_cast<float>(std::sin(0.4 * t) * 10));
    u.setFloat("uMiddleDrift", static_cast<float>(MIDDLE_DRIFT));
    u.setFloat("uFarDrift", static_cast<float>(FAR_DRIFT));
    u.setTexture("uNoise", _noise.get());
}

double BlizzardFilter::snowOf(double noise, double thickness) {
    if (thickness <= 0) return 0;
    // At thickness 0.2, noise up to 0.8 gives 0, 0.9 gives 0.5 and 1 gives 1.
    double x = std::clamp((noise - (1 - thickness)) / thickness, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

std::array<double, 4> BlizzardFilter::shade(double u, double v, const std::array<double, 4>& input,
                                            const std::function<double(double, double)>& noise,
                                            const Frame& frame) {
    const double t = frame.time;
    const double a = 0.4 * std::sin(std::sin(0.2 * t) * 10 * u);
    const double b = 0.2 * std::sin(std::sin(0.4 * t) * 10 * v);
    // At time 0 both offsets are 0, and the layers differ only in scale: 0.5 for the large near
    // flakes, 1 and 1.5 for the others.
    const double ox = 0.1 * (-frame.wind * t + b), oy = 0.1 * (-GRAVITY * t + a);
    double snow = 0;
    if (frame.thickness > 0)
        snow = snowOf(noise((ox + u) * 0.5, (oy + v) * 0.5), frame.thickness) +
               snowOf(noise(MIDDLE_DRIFT * ox + u, MIDDLE_DRIFT * oy + v), frame.thickness) +
               snowOf(noise((FAR_DRIFT * ox + u) * 1.5, (FAR_DRIFT * oy + v) * 1.5), frame.thickness);
    // The noise is opaque, so each layer's alpha is full whenever there is snow; the result is opaque anyway.
    std::array<double, 4> out;
    // Three full layers add up to 3, so the sum is clamped to white.
    for (int c = 0; c < 3; ++c)
        out[c] = std::clamp(input[c] + std::max(snow, 0.0), 0.0, 1.0);
    out[3] = 1;
    return out;
}
