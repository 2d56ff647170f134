/*
 * Draws a tree of display objects with OpenGL, gathering quads into batches and using the stencil
 * buffer for masks and off-screen textures for filters. The public calls set up a target and a
 * first state; drawObject then works out matrix, alpha and blend mode for an object, whose draw
 * calls back into drawQuads or drawObject. Quads wait in the batch until flush, which draws them
 * with the target and stencil state of that moment. So code that changes either must flush first.
 * GL names belong to the context that was current at init, and contextAlive guards their use.
 */
#include "platform/display/Renderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/GlContext.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gw {

namespace {

// The highest index is 16383 · 4 - 1 = 65531.
constexpr size_t MAX_QUADS_PER_DRAW = 16383; // keeps every index within 16 bits
constexpr int RENDER_TEXTURE_STEP = 32;      // off-screen sizes are rounded up so frames can reuse them
// Counted in renderFrame calls, the only place where the textures age.
constexpr int RENDER_TEXTURE_IDLE_FRAMES = 120;
// The vertex buffer holds a few full batches; draws append to it, and only a full buffer gets fresh storage.
constexpr size_t STREAM_VERTICES = MAX_QUADS_PER_DRAW * 4 * 4;

// uProjection carries the scale in xy and the offset in zw, which is all that is needed to go from
// target pixels to clip space.
const char* QUAD_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

const char* QUAD_FRAGMENT = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = texture(uTexture, vTexCoord) * vColor; }
)";

// Masks write stencil only where they have colour, so a round picture masks a round area.
const char* MASK_FRAGMENT = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = texture(uTexture, vTexCoord) * vColor;
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// The define renames the filter's own main to filterMain, so the epilogue can add a main that runs
// it and then applies the alpha. A filter source therefore writes fragColor and must not declare
// these uniforms again.
const char* FILTER_PROLOGUE = R"(#version 330 core
in vec2 vTexCoord;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform sampler2D uOriginal;
uniform vec2 uTexelSize;
#define main filterMain
)";

// The undef has to come before the real main, or that would be renamed too. All four channels are
// scaled, which keeps a premultiplied colour premultiplied.
const char* FILTER_EPILOGUE = R"(
#undef main
uniform float uAlpha;
void main() {
    filterMain();
    fragColor *= uAlpha;
}
)";

// A linked shader program with its uniform locations. An id of 0 marks one that is not linked; a
// location of -1 is one that GL silently ignores when set.
struct Program {
    GLuint id = 0;
    GLint projection = -1, texture = -1, original = -1, texelSize = -1, alpha = -1;
    std::unordered_map<std::string, GLint> locations;

    GLint location(const char* name) {
        auto it = locations.find(name);
        // A -1 for an unknown name is cached like any other answer, so the driver is asked once
        // per name.
        if (it != locations.end()) return it->second;
        GLint l = glGetUniformLocation(id, name);
        locations.emplace(name, l);
        return l;
    }
};

// Returns 0 and fills error when compiling fails; otherwise the caller owns the shader.
GLuint compileShader(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// On failure p.id is 0 and error holds the log, with no shader left behind.
bool linkProgram(Program& p, const std::string& vertex, const std::string& fragment, std::string& error) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // The program keeps attached shaders alive, so this only marks them to go when the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p.id, sizeof log - 1, nullptr, log);
        error = log;
        glDeleteProgram(p.id);
        p.id = 0;
        return false;
    }
    // Not every program has all of these. The missing ones get -1, so the same drawing code serves
    // filters that never read uOriginal or uTexelSize.
    p.projection = glGetUniformLocation(p.id, "uProjection");
    p.texture = glGetUniformLocation(p.id, "uTexture");
    p.original = glGetUniformLocation(p.id, "uOriginal");
    p.texelSize = glGetUniformLocation(p.id, "uTexelSize");
    p.alpha = glGetUniformLocation(p.id, "uAlpha");
    return true;
}

// The factors expect premultiplied source colours, which is why the source is not multiplied by
// its alpha here. Normal and an unresolved Auto both fall to the default.
void applyBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::None:
        glBlendFunc(GL_ONE, GL_ZERO);
        break;
    case BlendMode::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        // Gives dst · src + dst · (1 - alpha): an opaque 0.5 over 0.8 leaves 0.4, and a fully
        // transparent source leaves the target as it was.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case BlendMode::Erase:
        // The source's colour drops out; only its alpha decides how much of the target remains.
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    default:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

// A pooled off-screen target. inUse is set by acquireRenderTexture and has to be cleared by
// whoever acquired it, otherwise the texture is neither reused nor aged out.
struct RenderTexture {
    GLuint texture = 0, fbo = 0, depthStencil = 0;
    int width = 0, height = 0;
    bool inUse = false;
    int idleFrames = 0;
};

// Where drawing goes: the default framebuffer or an off-screen texture. Off-screen targets keep their rows in
// texture order (row 0 at v = 0) so that a filter's vTexCoord runs downward like the display's y axis.
struct Target {
    GLuint fbo = 0;
    int width = 0, height = 0;
    bool offscreen = false;
    // How many masks are open. Pixels inside all of them hold exactly this value in the stencil
    // buffer.
    int stencilLevel = 0;
};

// Drawing on a target passes only where all of its open masks have drawn.
void applyStencil(const Target& t) {
    if (t.stencilLevel > 0) {
        glEnable(GL_STENCIL_TEST);
        // With two masks open only pixels holding 2 pass; one covered by a single mask holds 1.
        // The keep operations below stop content from altering the count.
        glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

} // namespace

// Holds all GL state and serves both callbacks: objects see it as their Painter, filters as their
// FilterUniforms. The uniform setters work only while uniformProgram is set and in use, that is,
// during a filter pass.
struct Renderer::Impl : public Painter, public FilterUniforms {
    bool ready = false;
    // The context generation seen at init. A different current one means that the names below no
    // longer belong to the current context.
    uint64_t generation = 0;
    // Tells this renderer's programs, kept in the filters, from another's or from before a dispose.
    uint64_t tag = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t streamUsed = 0; // vertices written into vbo's current storage
    Program quadProgram, maskProgram;
    std::unordered_map<std::string, Program> filterPrograms;
    // Bound for quads without a texture, so they can use the same shader: sampling white leaves
    // the vertex colour unchanged.
    std::shared_ptr<ConcreteTexture> white;
    std::vector<std::unique_ptr<RenderTexture>> renderTextures; // stable addresses while in use

    // The batch being gathered.
    std::vector<BatchVertex> batch;
    // These three describe the quads now in batch and mean nothing while it is empty.
    GLuint batchTexture = 0;
    BlendMode batchBlend = BlendMode::Normal;
    Program* batchProgram = nullptr;

    // The walk.
    struct State {
        Matrix matrix; // object space to target pixels
        double alpha;
        BlendMode blend;
    };
    // The last entry belongs to the object whose draw is running; drawContent pushes and pops it.
    std::vector<State> states;
    // The last entry is where flush draws. A filter adds its off-screen target here while the
    // object is drawn into it.
    std::vector<Target> targets;
    // Maps the space at the top of the display tree to pixels of the current target. Masks that
    // have a parent of their own are placed through it, so it must change together with the
    // target.
    Matrix baseToTarget;
    bool drawingMask = false;
    int drawCalls = 0;
    size_t quads = 0;

    // Filter uniforms of the pass being drawn.
    Program* uniformProgram = nullptr;
    // Units 0 and 1 hold the pass's input and the original picture, so a filter's own textures
    // start at 2.
    int nextTextureUnit = 2;

    bool init();
    void dispose();
    bool contextAlive() const { return ready && generation == gl::currentGeneration(); }

    void beginTarget(const Target& t, std::optional<uint32_t> clearRgba);
    void setProjection(Program& p, const Target& t);
    GLint upload(const BatchVertex* vertices, size_t count);
    void flush();
    void drawObject(DisplayObject& object) override;
    void drawQuads(const BatchVertex* vertices, size_t count, ConcreteTexture* texture,
                   BlendMode mode) override;
    void drawContent(DisplayObject& object, const State& state);
    void drawMask(DisplayObject& mask, const Matrix& maskedMatrix, bool push);
    void drawFiltered(DisplayObject& object, const State& state);
    RenderTexture* acquireRenderTexture(int width, int height);
    std::optional<std::pair<int, int>> pictureSize(const Rectangle& area, double scale, const char* caller);
    void drawPicture(DisplayObject& object, const Target& target, const Rectangle& area, double scale,
                     uint32_t clearRgba);
    void ageRenderTextures();
    Program* filterProgram(const std::string& source);
    Program* filterProgram(FragmentFilter& filter, int pass);
    void drawFullQuad(Program& program, const Target& t, const Rectangle& rect, GLuint input, GLuint original,
                      int inputWidth, int inputHeight, BlendMode blend, float alpha);

    // FilterUniforms
    void setFloat(const char* name, float v) override { glUniform1f(uniformProgram->location(name), v); }
    void setVec2(const char* name, float x, float y) override {
        glUniform2f(uniformProgram->location(name), x, y);
    }
    void setVec4(const char* name, float x, float y, float z, float w) override {
        glUniform4f(uniformProgram->location(name), x, y, z, w);
    }
    void setInt(const char* name, int v) override { glUniform1i(uniformProgram->location(name), v); }
    void setMat4(const char* name, const float* m) override {
        glUniformMatrix4fv(uniformProgram->location(name), 1, GL_FALSE, m);
    }
    void setTexture(const char* name, Texture* texture) override {
        GLuint id = texture && texture->root() ? texture->root()->glName() : 0;
        // A missing or disposed texture is replaced by white, so the sampler has something to
        // read.
        if (!id) id = white->glName();
        glActiveTexture(GL_TEXTURE0 + nextTextureUnit);
        glBindTexture(GL_TEXTURE_2D, id);
        glUniform1i(uniformProgram->location(name), nextTextureUnit);
        ++nextTextureUnit;
        // Unit 0 is made active again because other code here binds textures without choosing a
        // unit, as acquireRenderTexture does.
        glActiveTexture(GL_TEXTURE0);
    }
};

bool Renderer::Impl::init() {
    // Shared by all renderers and increased first, so a tag is not handed out twice and 0 can
    // stand for none.
    static uint64_t lastTag = 0;
    tag = ++lastTag;
    generation = gl::currentGeneration();
    if (generation == 0) {
        logLine("[Renderer.init] no GL context is current");
        return false;
    }
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.2 gives 32 and is refused; 4.1 gives 41 and passes.
    if (major * 10 + minor < 33) {
        logLine("[Renderer.init] OpenGL 3.3 is needed, the context has " + std::to_string(major) + "." +
                std::to_string(minor));
        return false;
    }
    // Only a warning: other textures still work without the extension.
    if (!epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc"))
        logLine(
            "[Renderer.init] the context has no BC3 texture compression: \".atf\" textures will show black");
    std::string error;
    if (!linkProgram(quadProgram, QUAD_VERTEX, QUAD_FRAGMENT, error) ||
        !linkProgram(maskProgram, QUAD_VERTEX, MASK_FRAGMENT, error)) {
        logLine("[Renderer.init] shader failed: " + error);
        return false;
    }
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Reserves the storage without filling it; upload writes into it piece by piece.
    glBufferData(GL_ARRAY_BUFFER, STREAM_VERTICES * sizeof(BatchVertex), nullptr, GL_STREAM_DRAW);
    streamUsed = 0;
    glEnableVertexAttribArray(0);
    // The vertex array object records these pointers together with the buffer bound now, so a
    // later draw only has to bind vao.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), (void*)offsetof(BatchVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), (void*)offsetof(BatchVertex, u));
    glEnableVertexAttribArray(2);
    // The normalising flag turns bytes 0 to 255 into 0 to 1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                          (void*)offsetof(BatchVertex, r));
    std::vector<uint16_t> indices(MAX_QUADS_PER_DRAW * 6);
    // The indices are the same for any batch, so they are written once. Corners 0, 1, 2 and 1, 3,
    // 2 form the two triangles; the second quad gets 4, 5, 6, 5, 7, 6.
    for (size_t q = 0; q < MAX_QUADS_PER_DRAW; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b + 1, i[4] = b + 3, i[5] = b + 2;
    }
    glGenBuffers(1, &ibo);
    // The index buffer binding is part of the vertex array object too, so it must be made before
    // vao is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    white = ConcreteTexture::fromColor(1, 1, 0xFFFFFFFF);
    if (!white->glName()) {
        logLine("[Renderer.init] cannot create textures");
        return false;
    }
    // Set last, so contextAlive stays false after any of the early returns.
    ready = true;
    return true;
}

void Renderer::Impl::dispose() {
    // If the context has changed, the same numbers may name objects of the new one, so they are
    // forgotten rather than deleted.
    if (contextAlive()) {
        for (auto& rt : renderTextures) {
            glDeleteFramebuffers(1, &rt->fbo);
            glDeleteRenderbuffers(1, &rt->depthStencil);
            glDeleteTextures(1, &rt->texture);
        }
        for (auto& [src, p] : filterPrograms)
            glDeleteProgram(p.id);
        if (quadProgram.id) glDeleteProgram(quadProgram.id);
        if (maskProgram.id) glDeleteProgram(maskProgram.id);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        if (vao) glDeleteVertexArrays(1, &vao);
        if (white) white->dispose();
    }
    renderTextures.clear();
    // Filters may still hold pointers to these programs. Setting tag to 0 below, and taking a new
    // one at the next init, keeps filterProgram from using them.
    filterPrograms.clear();
    quadProgram = Program();
    maskProgram = Program();
    vao = vbo = ibo = 0;
    streamUsed = 0;
    white.reset();
    ready = false;
    tag = 0;
}

void Renderer::Impl::setProjection(Program& p, const Target& t) {
    // Target pixels (y down) to clip space; off-screen targets are flipped so row 0 lands at v = 0.
    float sx = 2.f / t.width, sy = (t.offscreen ? 2.f : -2.f) / t.height;
    // On a 200×100 screen x = 200 gives 200 · 0.01 - 1 = 1, while y = 0 gives 1 and y = 100 gives
    // -1. Off-screen, y = 0 gives -1 instead.
    glUniform4f(p.projection, sx, sy, -1.f, t.offscreen ? -1.f : 1.f);
}

void Renderer::Impl::beginTarget(const Target& t, std::optional<uint32_t> clearRgba) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    // The stencil is cleared in any case, since a new target starts with no open masks; colour is
    // cleared only when a value is given.
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    if (clearRgba) {
        // The order is red, green, blue, alpha from the top byte down: 0xFF000080 has alpha
        // 128/255 and so clears red to about 0.5.
        uint32_t c = *clearRgba;
        float a = (c & 0xFF) / 255.f; // the buffer holds premultiplied colour
        glClearColor(((c >> 24) & 0xFF) / 255.f * a, ((c >> 16) & 0xFF) / 255.f * a,
                     ((c >> 8) & 0xFF) / 255.f * a, a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClearStencil(0);
    // glClear respects the stencil mask, so all bits must be writable for the clear to reach them.
    glStencilMask(0xFF);
    glClear(bits);
    glDisable(GL_STENCIL_TEST);
}

// Appends vertices behind those already drawn from the buffer and returns the index of the first. Nothing a
// draw still reads is written over: a full buffer is orphaned, so the driver gives it fresh storage and frees
// the old once its draws are done.
GLint Renderer::Impl::upload(const BatchVertex* vertices, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // One upload never exceeds the buffer: callers pass at most 16383 quads, a quarter of its
    // size.
    if (streamUsed + count > STREAM_VERTICES) {
        glBufferData(GL_ARRAY_BUFFER, STREAM_VERTICES * sizeof(BatchVertex), nullptr, GL_STREAM_DRAW);
        streamUsed = 0;
    }
    const GLintptr offset = static_cast<GLintptr>(streamUsed * sizeof(BatchVertex));
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count * sizeof(BatchVertex));
    // The unsynchronised flag tells the driver not to wait for earlier draws. That is correct only
    // because the range has not been used since the storage was last renewed.
    void* target =
        glMapBufferRange(GL_ARRAY_BUFFER, offset, bytes,
                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (target) {
        std::memcpy(target, vertices, static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        // If mapping fails, the same range is written by an ordinary copy.
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, vertices);
    }
    const GLint first = static_cast<GLint>(streamUsed);
    streamUsed += count;
    return first;
}

void Renderer::Impl::flush() {
    // Leaves before targets.back() and batchProgram are touched, so a flush with nothing gathered
    // is harmless even before the first quad.
    if (batch.empty()) return;
    const Target& t = targets.back();
    Program& p = *batchProgram;
    glUseProgram(p.id);
    setProjection(p, t);
    glUniform1i(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    glEnable(GL_BLEND);
    applyBlend(batchBlend);
    glBindVertexArray(vao);
    const GLint first = upload(batch.data(), batch.size());
    size_t n = batch.size() / 4;
    // The indices count from 0, and first is added to each by GL. So 16 bits are enough although
    // the buffer holds four times as many vertices as they could address.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr, first);
    glBindVertexArray(0);
    ++drawCalls;
    quads += n;
    batch.clear();
}

void Renderer::Impl::drawQuads(const BatchVertex* vertices, size_t count, ConcreteTexture* texture,
                               BlendMode mode) {
    if (count == 0) return;
    const State& s = states.back();
    // Auto means the mode inherited along the tree; if that is Auto as well, Normal is used.
    if (mode == BlendMode::Auto) mode = s.blend;
    if (mode == BlendMode::Auto) mode = BlendMode::Normal;
    GLuint tex = texture ? texture->glName() : white->glName();
    if (!tex) return; // disposed, or its context is gone
    // The mask shader drops pixels with alpha below 0.004, so alpha byte 1 (about 0.0039) does not
    // mask and 2 does.
    Program* program = drawingMask ? &maskProgram : &quadProgram;
    // A batch is one draw call with one texture, blend mode and program, so a change in any of
    // them sends off what was gathered before the fields are overwritten.
    if (!batch.empty() && (tex != batchTexture || mode != batchBlend || program != batchProgram)) flush();
    batchTexture = tex;
    batchBlend = mode;
    batchProgram = program;
    const Matrix& m = s.matrix;
    bool fade = s.alpha < 1;
    float alpha = static_cast<float>(s.alpha);
    for (size_t q = 0; q < count; ++q) {
        // A long list is split here. flush empties the vertices but keeps texture, blend mode and
        // program, so the rest continues with the same state.
        if (batch.size() / 4 >= MAX_QUADS_PER_DRAW) flush();
        for (int k = 0; k < 4; ++k) {
            BatchVertex v = vertices[q * 4 + k];
            float x = v.x, y = v.y;
            // Positions are turned into target pixels on the CPU, which lets objects with
            // different matrices share a draw call.
            v.x = static_cast<float>(m.a * x + m.c * y + m.tx);
            v.y = static_cast<float>(m.b * x + m.d * y + m.ty);
            if (fade) {
                v.r = static_cast<uint8_t>(v.r * alpha + 0.5f);
                v.g = static_cast<uint8_t>(v.g * alpha + 0.5f);
                v.b = static_cast<uint8_t>(v.b * alpha + 0.5f);
                v.a = static_cast<uint8_t>(v.a * alpha + 0.5f);
            }
            batch.push_back(v);
        }
    }
}

// Draws the object with a state the caller has already worked out, without looking at its
// visibility, mask or filter again.
void Renderer::Impl::drawContent(DisplayObject& object, const State& state) {
    states.push_back(state);
    object.draw(*this);
    states.pop_back();
}

void Renderer::Impl::drawObject(DisplayObject& object) {
    if (!object.visible() || object.drawnByStill() || object.alpha() <= 0) return;
    // This reference is read only before drawContent runs, because pushing a state can move the
    // vector.
    const State& parent = states.back();
    State s;
    s.matrix = object.transformationMatrix();
    s.matrix.concat(parent.matrix);
    // With a zero determinant the object covers no area, so its children are skipped as well.
    if (s.matrix.a * s.matrix.d - s.matrix.b * s.matrix.c == 0) return; // scaled to nothing
    // Alpha multiplies down the tree: a child at 0.5 in a parent at 0.5 draws at 0.25.
    s.alpha = parent.alpha * object.alpha();
    s.blend = object.blendMode() == BlendMode::Auto ? parent.blend : object.blendMode();
    if (drawingMask) { // a mask's own masks and filters play no part in it
        drawContent(object, s);
        return;
    }
    DisplayObject* mask = object.mask();
    // The mask is drawn twice with the same matrix, first to raise the stencil count and
    // afterwards to lower it over the same pixels. The filter runs in between, so its result is
    // masked too.
    if (mask) drawMask(*mask, s.matrix, true);
    if (object.filter())
        drawFiltered(object, s);
    else
        drawContent(object, s);
    if (mask) drawMask(*mask, s.matrix, false);
}

void Renderer::Impl::drawMask(DisplayObject& mask, const Matrix& maskedMatrix, bool push) {
    // Quads gathered so far belong to the old stencil level and must be drawn before the test
    // changes.
    flush();
    // The reference stays valid while the mask is drawn: filters are skipped then, so no target is
    // pushed.
    Target& t = targets.back();
    Matrix m;
    // A mask with a parent stays where it is in the display tree. One without a parent is placed
    // in the space of the object it masks and moves with it.
    if (mask.parent()) {
        m = mask.getTransformationMatrix(nullptr);
        m.concat(baseToTarget);
    } else {
        m = mask.transformationMatrix();
        m.concat(maskedMatrix);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // Testing for the current level changes a pixel once, even where the mask's quads overlap. At
    // level 0 a push raises a pixel to 1, after which it no longer matches; the matching pop, at
    // level 1, lowers it to 0 once.
    glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, push ? GL_INCR : GL_DECR);
    // The mask leaves its shape in the stencil only; its colours must not show.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawingMask = true;
    // The mask's own alpha and visibility are not consulted, as it does not go through drawObject;
    // those of its children are.
    State s{m, 1.0, BlendMode::Normal};
    drawContent(mask, s);
    // The mask's quads have to be drawn while the stencil operation and the closed colour mask are
    // still in force.
    flush();
    drawingMask = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    t.stencilLevel = std::max(0, t.stencilLevel + (push ? 1 : -1));
    // Content drawn from here on tests against the new level and no longer changes the stencil.
    applyStencil(t);
}

// Hands out a free texture of exactly this size or makes a new one. Contents are left over or
// undefined, so the caller must clear it. Returns null when the framebuffer is incomplete.
RenderTexture* Renderer::Impl::acquireRenderTexture(int width, int height) {
    for (auto& rt : renderTextures)
        if (!rt->inUse && rt->width == width && rt->height == height) {
            rt->inUse = true;
            rt->idleFrames = 0;
            return rt.get();
        }
    RenderTexture rt;
    rt.width = width;
    rt.height = height;
    glGenTextures(1, &rt.texture);
    glBindTexture(GL_TEXTURE_2D, rt.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Masks inside the off-screen picture need a stencil buffer of their own.
    glGenRenderbuffers(1, &rt.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, rt.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &rt.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, rt.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rt.depthStencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Creating the target has changed the binding, so it goes back to the target being drawn, or
    // to 0 when there is none.
    glBindFramebuffer(GL_FRAMEBUFFER, targets.empty() ? 0 : targets.back().fbo);
    if (!complete) {
        glDeleteFramebuffers(1, &rt.fbo);
        glDeleteRenderbuffers(1, &rt.depthStencil);
        glDeleteTextures(1, &rt.texture);
        logLine("[Renderer.acquireRenderTexture] off-screen target " + std::to_string(width) + "x" +
                std::to_string(height) + " is incomplete");
        return nullptr;
    }
    rt.inUse = true;
    // Held by pointer, so the address returned stays valid when the vector grows.
    renderTextures.push_back(std::make_unique<RenderTexture>(rt));
    return renderTextures.back().get();
}

void Renderer::Impl::ageRenderTextures() {
    std::erase_if(renderTextures, [](const std::unique_ptr<RenderTexture>& rt) {
        // The count rises only for textures not in use and restarts when one is acquired, so one
        // used in every frame never gets beyond 1.
        if (rt->inUse || ++rt->idleFrames < RENDER_TEXTURE_IDLE_FRAMES) return false;
        glDeleteFramebuffers(1, &rt->fbo);
        glDeleteRenderbuffers(1, &rt->depthStencil);
        glDeleteTextures(1, &rt->texture);
        return true;
    });
}

// Programs are shared by source text, so filters with equal sources compile once. Pointers into
// the map survive later insertions and stay valid until dispose clears it.
Program* Renderer::Impl::filterProgram(const std::string& source) {
    auto it = filterPrograms.find(source);
    if (it != filterPrograms.end()) return it->second.id ? &it->second : nullptr;
    Program p;
    std::string error;
    if (!linkProgram(p, QUAD_VERTEX, FILTER_PROLOGUE + source + FILTER_EPILOGUE, error))
        logLine("[Renderer.filterProgram] filter shader failed: " + error);
    auto& stored = filterPrograms[source] = std::move(p); // a failed source is remembered and not retried
    return stored.id ? &stored : nullptr;
}

// Remembers the program in the filter itself, so the source is not fetched and looked up for every
// pass of every frame. A null result is remembered as well; a changed source is not noticed until
// the tag changes.
Program* Renderer::Impl::filterProgram(FragmentFilter& filter, int pass) {
    if (filter._compiled.size() <= static_cast<size_t>(pass)) filter._compiled.resize(pass + 1);
    FragmentFilter::CompiledPass& compiled = filter._compiled[pass];
    if (compiled.renderer != tag || tag == 0) compiled = {tag, filterProgram(filter.fragmentSource(pass))};
    return static_cast<Program*>(const_cast<void*>(compiled.program));
}

// Draws one rectangle past the batch. The caller must have flushed, put the program in use and set
// the framebuffer, viewport and stencil test.
void Renderer::Impl::drawFullQuad(Program& program, const Target& t, const Rectangle& rect, GLuint input,
                                  GLuint original, int inputWidth, int inputHeight, BlendMode blend,
                                  float alpha) {
    float l = static_cast<float>(rect.x), tp = static_cast<float>(rect.y);
    float r = static_cast<float>(rect.right()), b = static_cast<float>(rect.bottom());
    // The white vertex colours are not read, since the filter prologue takes no vColor; fading
    // goes through uAlpha.
    BatchVertex v[4] = {{l, tp, 0, 0, 255, 255, 255, 255},
                        {r, tp, 1, 0, 255, 255, 255, 255},
                        {l, b, 0, 1, 255, 255, 255, 255},
                        {r, b, 1, 1, 255, 255, 255, 255}};
    setProjection(program, t);
    glUniform1i(program.texture, 0);
    glUniform1i(program.original, 1);
    glUniform2f(program.texelSize, 1.f / inputWidth, 1.f / inputHeight);
    glUniform1f(program.alpha, alpha);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, original);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, input);
    glEnable(GL_BLEND);
    applyBlend(blend);
    glBindVertexArray(vao);
    const GLint first = upload(v, 4);
    glDrawElementsBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, first);
    glBindVertexArray(0);
    ++drawCalls;
    ++quads;
}

void Renderer::Impl::drawFiltered(DisplayObject& object, const State& state) {
    FragmentFilter& filter = *object.filter();
    int passes = filter.numPasses();
    // All passes are checked before anything is drawn, so a failure in a late pass cannot leave
    // half a result.
    for (int i = 0; i < passes; ++i)
        if (!filterProgram(filter, i)) { // a broken filter leaves the object unfiltered rather than invisible
            drawContent(object, state);
            return;
        }
    // Waiting quads lie beneath this object and must reach the outer target first.
    flush();
    // A copy, because pushing the off-screen target may move the vector.
    const Target outer = targets.back();
    double pad = filter.padding(), res = filter.resolution();
    Rectangle area = object.boundsUnder(state.matrix);
    area = {area.x - pad, area.y - pad, area.width + 2 * pad, area.height + 2 * pad};
    // Only what can reach the target is drawn.
    Rectangle view{-pad, -pad, outer.width + 2 * pad, outer.height + 2 * pad};
    // Clips the padded bounds to the padded view: with padding 10 and a target 200 wide, an area
    // from -500 to 300 shrinks to -10 to 210. The margin outside stays because a filter can spread
    // those pixels into view.
    double l = std::max(area.x, view.x), t = std::max(area.y, view.y);
    double r = std::min(area.right(), view.right()), b = std::min(area.bottom(), view.bottom());
    if (r <= l || b <= t || passes < 1) return;
    GLint maxSize = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Lowers the resolution until the longer side fits one texture: 8192 pixels with a limit of
    // 4096 are drawn at 0.5 at most.
    res = std::min(res, maxSize / std::max(r - l, b - t));
    auto roundUp = [](double v) {
        // The small subtraction keeps rounding noise from adding a step: 64.0000001 stays 64,
        // while 65 becomes 96.
        int n = std::max(1, static_cast<int>(std::ceil(v - 1e-6)));
        return (n + RENDER_TEXTURE_STEP - 1) / RENDER_TEXTURE_STEP * RENDER_TEXTURE_STEP;
    };
    int w = std::min<int>(roundUp((r - l) * res), maxSize),
        h = std::min<int>(roundUp((b - t) * res), maxSize);
    // The rectangle the whole texture covers in the outer target. It uses the rounded size divided
    // by the resolution, so the picture is not stretched by the rounding.
    Rectangle rect{std::floor(l), std::floor(t), w / res, h / res};

    RenderTexture* source = acquireRenderTexture(w, h);
    // The source must survive as uOriginal, so passes never write to it. Two passes need one more
    // texture, and three or more need two, as a pass cannot read the texture it draws to.
    RenderTexture* ping = passes > 1 ? acquireRenderTexture(w, h) : nullptr;
    RenderTexture* pong = passes > 2 ? acquireRenderTexture(w, h) : nullptr;
    auto release = [&] {
        for (RenderTexture* rt : {source, ping, pong})
            if (rt) rt->inUse = false;
    };
    // Textures that were obtained go back to the pool, and the object is left out of this frame.
    if (!source || (passes > 1 && !ping) || (passes > 2 && !pong)) {
        release();
        return;
    }

    Matrix toOffscreen;
    toOffscreen.tx = -rect.x;
    toOffscreen.ty = -rect.y;
    // Moves first, then scales: with rect.x 100 and resolution 2, an outer x of 110 lands on 20.
    toOffscreen.concat(Matrix{res, 0, 0, res, 0, 0});
    Target off{source->fbo, w, h, true, 0};
    Matrix savedBase = baseToTarget;
    // Masks with a parent inside the object are placed through baseToTarget, so it has to lead to
    // the off-screen target until that is popped.
    baseToTarget.concat(toOffscreen);
    targets.push_back(off);
    beginTarget(off, 0);
    // Alpha and blend mode wait for the last pass. Applied here, they would fade overlapping
    // children separately instead of the picture as a whole.
    State inner{state.matrix, 1.0, BlendMode::Normal};
    inner.matrix.concat(toOffscreen);
    // drawContent rather than drawObject, which would find the same filter again and never end.
    drawContent(object, inner);
    // flush draws to targets.back(), so it has to run before the pop.
    flush();
    targets.pop_back();
    baseToTarget = savedBase;

    GLuint input = source->texture;
    RenderTexture* outputs[2] = {ping, pong};
    for (int i = 0; i < passes; ++i) {
        Program& p = *filterProgram(filter, i);
        // glUniform calls act on the program in use, so this comes before setUniforms.
        glUseProgram(p.id);
        uniformProgram = &p;
        nextTextureUnit = 2;
        bool last = i == passes - 1;
        if (last) {
            glBindFramebuffer(GL_FRAMEBUFFER, outer.fbo);
            glViewport(0, 0, outer.width, outer.height);
            // Masks inside the object left their own stencil test and operation behind.
            applyStencil(outer);
            filter.setUniforms(i, *this);
            BlendMode blend = state.blend == BlendMode::Auto ? BlendMode::Normal : state.blend;
            drawFullQuad(p, outer, rect, input, source->texture, w, h, blend,
                         static_cast<float>(state.alpha));
        } else {
            // Passes alternate: with four, the first reads source and writes ping, the second
            // reads ping and writes pong, the third reads pong and writes ping, and the last draws
            // ping to the outer target.
            RenderTexture* out = outputs[i % 2];
            Target passTarget{out->fbo, w, h, true, 0};
            beginTarget(passTarget, 0);
            filter.setUniforms(i, *this);
            drawFullQuad(p, passTarget, {0, 0, double(w), double(h)}, input, source->texture, w, h,
                         BlendMode::None, 1.f);
            input = out->texture;
        }
    }
    uniformProgram = nullptr;
    release();
    // Back to the outer target's state for the quads that follow.
    glBindFramebuffer(GL_FRAMEBUFFER, outer.fbo);
    // The viewport and stencil test are not set again by flush, so later quads depend on them
    // being restored here.
    glViewport(0, 0, outer.width, outer.height);
    applyStencil(outer);
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    _impl->dispose();
}

bool Renderer::init() {
    // Starting again first releases what the earlier start created.
    if (_impl->ready) _impl->dispose();
    return _impl->init();
}

bool Renderer::ready() const {
    // Turns false by itself when another context generation becomes current, without dispose being
    // called.
    return _impl->contextAlive();
}

void Renderer::dispose() {
    _impl->dispose();
}

void Renderer::renderFrame(DisplayObject& root, int width, int height, std::optional<uint32_t> clearRgba) {
    Impl& r = *_impl;
    // Reset before the checks, so a frame that is not drawn reports zero.
    r.drawCalls = 0;
    r.quads = 0;
    if (!r.contextAlive() || width <= 0 || height <= 0) return;
    Target screen{0, width, height, false, 0};
    r.targets = {screen};
    r.baseToTarget = Matrix();
    r.beginTarget(screen, clearRgba);
    Matrix parentToBase;
    // A root that sits inside a larger tree keeps its place there; the alpha and blend mode of its
    // ancestors are not taken over.
    if (root.parent()) parentToBase = root.parent()->getTransformationMatrix(nullptr);
    r.states = {{parentToBase, 1.0, BlendMode::Normal}};
    r.drawObject(root);
    // The last batch still needs the target, so it goes out before the stacks are cleared.
    r.flush();
    r.ageRenderTextures();
    r.targets.clear();
    r.states.clear();
}

// The pixel size of an off-screen picture of an area; none when it is empty or larger than a texture can be.
std::optional<std::pair<int, int>> Renderer::Impl::pictureSize(const Rectangle& area, double scale,
                                                               const char* caller) {
    // Written as a negation so that a NaN scale is refused too.
    if (!contextAlive() || !(scale > 0)) return std::nullopt;
    // Parts of a pixel count as a whole one, 10.2 giving 11, while the small subtraction keeps a
    // noisy 10.0000001 at 10.
    int w = static_cast<int>(std::ceil(area.width * scale - 1e-6)),
        h = static_cast<int>(std::ceil(area.height * scale - 1e-6));
    if (w <= 0 || h <= 0) return std::nullopt;
    GLint maxSize = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (w > maxSize || h > maxSize) {
        logLine(std::string("[Renderer.") + caller + "] area too large: " + std::to_string(w) + "x" +
                std::to_string(h));
        return std::nullopt;
    }
    return std::pair{w, h};
}

// Draws the object into a framebuffer the caller owns and leaves it bound; both callers put the
// earlier binding back.
void Renderer::Impl::drawPicture(DisplayObject& object, const Target& target, const Rectangle& area,
                                 double scale, uint32_t clearRgba) {
    targets = {target};
    // Brings the area's corner to pixel (0, 0) before scaling: with area.x 50 and scale 2, x = 60
    // lands on 20.
    baseToTarget = Matrix{1, 0, 0, 1, -area.x, -area.y};
    baseToTarget.concat(Matrix{scale, 0, 0, scale, 0, 0});
    beginTarget(target, clearRgba);
    Matrix parentToBase;
    if (object.parent()) parentToBase = object.parent()->getTransformationMatrix(nullptr);
    parentToBase.concat(baseToTarget);
    states = {{parentToBase, 1.0, BlendMode::Normal}};
    drawObject(object);
    flush();
    targets.clear();
    states.clear();
}

std::optional<RgbaImage> Renderer::drawToImage(DisplayObject& object, const Rectangle& area, double scale,
                                               uint32_t clearRgba) {
    Impl& r = *_impl;
    r.drawCalls = 0;
    r.quads = 0;
    auto size = r.pictureSize(area, scale, "drawToImage");
    if (!size) return std::nullopt;
    auto [w, h] = *size;
    GLint previous = 0;
    // Read before acquireRenderTexture, which may change the binding.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    RenderTexture* rt = r.acquireRenderTexture(w, h);
    if (!rt) return std::nullopt;
    // The off-screen flag puts the top row at row 0, so glReadPixels returns the rows from top to
    // bottom and no flip is needed.
    r.drawPicture(object, Target{rt->fbo, w, h, true, 0}, area, scale, clearRgba);
    RgbaImage image(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Released only after the pixels have been read, so that the texture is not handed out before.
    rt->inUse = false;
    // Drawing leaves premultiplied colours, which are divided by their alpha again for the image.
    unpremultiplyAlpha(image);
    return image;
}

std::shared_ptr<ConcreteTexture> Renderer::drawToTexture(DisplayObject& object, const Rectangle& area,
                                                         double scale, uint32_t clearRgba) {
    Impl& r = *_impl;
    r.drawCalls = 0;
    r.quads = 0;
    auto size = r.pictureSize(area, scale, "drawToTexture");
    if (!size) return nullptr;
    auto [w, h] = *size;
    TextureOptions options;
    options.scale = scale;
    options.smoothing = false; // shown pixel for pixel, as it was drawn
    // A texture of its own rather than a pooled one, since the caller keeps it.
    auto texture = ConcreteTexture::forDrawing(w, h, options);
    GLuint name = texture ? texture->glName() : 0;
    if (!name) return nullptr;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0, depthStencil = 0;
    // Only needed while drawing, for masks, and deleted below together with the framebuffer.
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        r.drawPicture(object, Target{fbo, w, h, true, 0}, area, scale, clearRgba);
    else
        logLine("[Renderer.drawToTexture] off-screen target " + std::to_string(w) + "x" + std::to_string(h) +
                " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Deleting the framebuffer only detaches the texture, which keeps its picture.
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &depthStencil);
    if (!complete) texture.reset();
    return texture;
}

std::optional<RgbaImage> Renderer::drawToImage(DisplayObject& object, double scale) {
    // The area is the object's whole bounds at the top of its tree, matching how drawPicture
    // places it.
    return drawToImage(object, object.getBounds(nullptr), scale);
}

int Renderer::drawCalls() const {
    // Counts the batches and filter passes of the latest render call, including those that only
    // write masks.
    return _impl->drawCalls;
}
size_t Renderer::quadsDrawn() const {
    return _impl->quads;
}

} // namespace gw
