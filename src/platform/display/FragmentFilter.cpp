/*
 * Supplies the shader text and uniform values of two filters. The glow blurs alpha across in pass
 * 0 and down in pass 1, so each pixel needs two lines of samples instead of a whole square; the
 * colour matrix needs one pass. Uniform names in the shader text have to match those that
 * setUniforms passes.
 */
#include "platform/display/FragmentFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gw {

GlowFilter::GlowFilter(uint32_t rgb, double strength, double blur, double resolution)
    : _rgb(rgb & 0xFFFFFF), _strength(strength), _blur(std::max(0.0, blur)) {
    setResolution(resolution);
    // Three times the blur plus one pixel, as room for the halo to fade out: blur 1 gives 4, blur
    // 1.5 gives 6.
    setPadding(std::ceil(_blur * 3) + 1);
}

std::string GlowFilter::fragmentSource(int pass) const {
    // A separable Gaussian over alpha: across in the first pass, down in the second, where the halo is also
    // tinted and laid under the object.
    std::string blur = R"(
uniform vec2 uDirection;
uniform float uSigma;
uniform int uRadius;
float blurredAlpha() {
    if (uRadius == 0) return texture(uTexture, vTexCoord).a;
    float sum = 0.0, weights = 0.0;
    for (int i = -uRadius; i <= uRadius; ++i) {
        float w = exp(-float(i * i) / (2.0 * uSigma * uSigma));
        sum += texture(uTexture, vTexCoord + uDirection * uTexelSize * float(i)).a * w;
        weights += w;
    }
    return sum / weights;
}
)";
    if (pass == 0) return blur + "void main() { fragColor = vec4(blurredAlpha()); }\n";
    return blur + R"(
uniform vec4 uColor;
void main() {
    float a = clamp(blurredAlpha() * uColor.a, 0.0, 1.0);
    vec4 original = texture(uOriginal, vTexCoord);
    fragColor = original + vec4(uColor.rgb * a, a) * (1.0 - original.a);
}
)";
}

void GlowFilter::setUniforms(int pass, FilterUniforms& u) {
    // The blur is in target pixels but the shader steps in off-screen texels, hence the factor.
    // Blur 1 at resolution 0.5 gives sigma 0.5 and radius 2, five samples a pass. The floor of
    // 0.01 keeps the shader from dividing by zero.
    double sigma = std::max(0.01, _blur * resolution());
    int radius = _blur <= 0 ? 0 : std::min(32, static_cast<int>(std::ceil(sigma * 2.5)));
    u.setVec2("uDirection", pass == 0 ? 1.f : 0.f, pass == 0 ? 0.f : 1.f);
    u.setFloat("uSigma", static_cast<float>(sigma));
    u.setInt("uRadius", radius);
    if (pass == 1)
        u.setVec4("uColor", ((_rgb >> 16) & 0xFF) / 255.f, ((_rgb >> 8) & 0xFF) / 255.f,
                  (_rgb & 0xFF) / 255.f, static_cast<float>(_strength));
}

ColorMatrixFilter::ColorMatrixFilter() {
    reset();
}

void ColorMatrixFilter::reset() {
    std::fill(std::begin(_m), std::end(_m), 0.f);
    // Row r starts at r * 5, so the diagonal entries lie 6 apart; the fifth column holds the
    // offsets.
    _m[0] = _m[6] = _m[12] = _m[18] = 1.f;
}

void ColorMatrixFilter::setMatrix(const float values[20]) {
    std::memcpy(_m, values, sizeof _m);
}

void ColorMatrixFilter::adjustBrightness(double value) {
    // Only the three colour offsets (4, 9 and 14) change, and repeated calls add up.
    for (int row = 0; row < 3; ++row)
        _m[row * 5 + 4] += static_cast<float>(value);
}

std::string ColorMatrixFilter::fragmentSource(int) const {
    // The matrix works on straight colour, so alpha is divided out first, except at 0, and
    // multiplied back at the end.
    return R"(
uniform mat4 uMatrix;
uniform vec4 uOffset;
void main() {
    vec4 c = texture(uTexture, vTexCoord);
    if (c.a > 0.0) c.rgb /= c.a;
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";
}

void ColorMatrixFilter::setUniforms(int, FilterUniforms& u) {
    // Column-major: column j holds the weights of input channel j.
    float m[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m[col * 4 + row] = _m[row * 5 + col];
    u.setMat4("uMatrix", m);
    u.setVec4("uOffset", _m[4], _m[9], _m[14], _m[19]);
}

} // namespace gw
