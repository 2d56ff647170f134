#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class Texture;

// Values a filter hands to its fragment program before a pass.
class FilterUniforms {
public:
    virtual ~FilterUniforms() = default;
    virtual void setFloat(const char* name, float v) = 0;
    virtual void setVec2(const char* name, float x, float y) = 0;
    virtual void setVec4(const char* name, float x, float y, float z, float w) = 0;
    virtual void setInt(const char* name, int v) = 0;
    // A 4×4 matrix, column-major as GLSL reads it.
    virtual void setMat4(const char* name, const float* m) = 0;
    // An extra texture (noise, a palette) on the next free sampler unit.
    virtual void setTexture(const char* name, Texture* texture) = 0;
};

// A post-process on one display object: the renderer draws the object into an off-screen texture of its
// bounds on the target (plus the padding, at the filter's resolution) and runs the passes, each reading the
// last one's output; the last pass draws onto the target. Sizes are in target pixels.
//
// Each pass is the body of a GLSL 3.30 fragment shader. The renderer puts before it:
//   in vec2 vTexCoord;          // position in the input, 0 to 1
//   out vec4 fragColor;         // premultiplied colour
//   uniform sampler2D uTexture; // the previous pass's output (the object itself for the first pass)
//   uniform sampler2D uOriginal;// the object itself
//   uniform vec2 uTexelSize;    // one pixel of the input in texture coordinates
class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;

    virtual int numPasses() const { return 1; }
    // The same text for a pass for as long as the filter lives: a renderer compiles it once.
    virtual std::string fragmentSource(int pass) const = 0;
    // Called before each pass is drawn.
    virtual void setUniforms(int /*pass*/, FilterUniforms& /*u*/) {}

    // Off-screen pixels per point; below 1 is cheaper and blurrier.
    double resolution() const { return _resolution; }
    void setResolution(double r) { _resolution = r > 0 ? r : 1; }
    // Extra room around the object's bounds, for effects that reach beyond it.
    double padding() const { return _padding; }
    void setPadding(double p) { _padding = p < 0 ? 0 : p; }

private:
    friend class Renderer;
    // What a renderer compiled for each pass, so that a frame finds it without the source.
    struct CompiledPass {
        uint64_t renderer = 0; // the renderer's tag; 0 for none
        const void* program = nullptr;
    };
    std::vector<CompiledPass> _compiled;

    double _resolution = 1;
    double _padding = 0;
};

// A soft coloured halo around the opaque parts of an object.
class GlowFilter : public FragmentFilter {
public:
    // colour 0xRRGGBB; strength multiplies the halo's alpha (values above 1 make it denser); blur is the
    // spread in target pixels.
    explicit GlowFilter(uint32_t rgb = 0xFFFF00, double strength = 1, double blur = 1,
                        double resolution = 0.5);

    int numPasses() const override { return 2; }
    std::string fragmentSource(int pass) const override;
    void setUniforms(int pass, FilterUniforms& u) override;

    uint32_t color() const { return _rgb; }
    double strength() const { return _strength; }
    double blur() const { return _blur; }

private:
    uint32_t _rgb;
    double _strength;
    double _blur;
};

// A 4×5 colour matrix applied to straight (not premultiplied) colour: rows give r', g', b', a' from
// r, g, b, a and an offset, all on a 0 to 1 scale.
class ColorMatrixFilter : public FragmentFilter {
public:
    ColorMatrixFilter();

    void reset();
    void setMatrix(const float values[20]);
    const float* matrix() const { return _m; }
    // Lifts (or lowers) every colour by value, on a scale from -1 to 1.
    void adjustBrightness(double value);

    std::string fragmentSource(int pass) const override;
    void setUniforms(int pass, FilterUniforms& u) override;

private:
    float _m[20];
};

} // namespace gw
