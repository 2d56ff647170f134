/*
 * Keeps four coloured corners and turns them into renderer vertices, for plain rectangles and for
 * images. Position, texture coordinates, colour and alpha are stored apart per corner, and
 * writeVertices joins them with a matrix and the texture's region. draw and MeshBatch both go
 * through it, so they get the same premultiplied colours.
 */
#include "platform/display/Quad.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// sharedTexture returns a reference, so the null pointer it refers to has to outlive the call.
const std::shared_ptr<Texture> NO_TEXTURE;

uint8_t toByte(double v) {
    // Clamping comes first, as converting an out-of-range double to a byte is undefined; adding
    // 0.5 rounds, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}
} // namespace

Quad::Quad(double width, double height, uint32_t rgb) {
    setSize(width, height);
    _corners[0].u = 0, _corners[0].v = 0;
    _corners[1].u = 1, _corners[1].v = 0;
    _corners[2].u = 0, _corners[2].v = 1;
    _corners[3].u = 1, _corners[3].v = 1;
    setColor(rgb);
}

// Only positions change; colours, alphas and texture coordinates stay.
void Quad::setSize(double width, double height) {
    _corners[0].x = 0, _corners[0].y = 0;
    _corners[1].x = width, _corners[1].y = 0;
    _corners[2].x = 0, _corners[2].y = height;
    _corners[3].x = width, _corners[3].y = height;
}

void Quad::setColor(uint32_t rgb) {
    for (auto& c : _corners)
        c.rgb = rgb & 0xFFFFFF;
}

void Quad::setVertexColor(int corner, uint32_t rgb) {
    // Corners outside 0 to 3 are ignored by the setters and read back as zero by the getters.
    if (corner >= 0 && corner < 4) _corners[corner].rgb = rgb & 0xFFFFFF;
}

uint32_t Quad::vertexColor(int corner) const {
    return corner >= 0 && corner < 4 ? _corners[corner].rgb : 0;
}

void Quad::setVertexAlpha(int corner, double alpha) {
    if (corner >= 0 && corner < 4) _corners[corner].alpha = std::clamp(alpha, 0.0, 1.0);
}

double Quad::vertexAlpha(int corner) const {
    return corner >= 0 && corner < 4 ? _corners[corner].alpha : 0;
}

void Quad::setTexCoords(int corner, double u, double v) {
    if (corner >= 0 && corner < 4) _corners[corner].u = u, _corners[corner].v = v;
}

Point Quad::texCoords(int corner) const {
    if (corner < 0 || corner >= 4) return {};
    return {_corners[corner].u, _corners[corner].v};
}

Point Quad::vertexPosition(int corner) const {
    if (corner < 0 || corner >= 4) return {};
    return {_corners[corner].x, _corners[corner].y};
}

void Quad::setVertexPosition(int corner, double x, double y) {
    if (corner >= 0 && corner < 4) _corners[corner].x = x, _corners[corner].y = y;
}

const std::shared_ptr<Texture>& Quad::sharedTexture() const {
    return NO_TEXTURE;
}

void Quad::writeVertices(const Matrix& m, double alpha, BatchVertex* out) const {
    Texture* tex = texture();
    // Maps the corner's unit square onto its part of the root: with region.x 0.5 and width 0.25, u
    // = 1 becomes 0.75.
    Rectangle region = tex ? tex->rootRegion() : Rectangle{0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const Corner& c = _corners[i];
        BatchVertex& v = out[i];
        v.x = static_cast<float>(m.a * c.x + m.c * c.y + m.tx);
        v.y = static_cast<float>(m.b * c.x + m.d * c.y + m.ty);
        v.u = static_cast<float>(region.x + c.u * region.width);
        v.v = static_cast<float>(region.y + c.v * region.height);
        double a = c.alpha * alpha;
        // At full alpha premultiplying changes nothing, so the bytes are copied directly; the
        // casts keep the low eight bits.
        if (a >= 1) {
            v.r = static_cast<uint8_t>(c.rgb >> 16), v.g = static_cast<uint8_t>(c.rgb >> 8);
            v.b = static_cast<uint8_t>(c.rgb), v.a = 255;
            continue;
        }
        // Folds the division by 255 into the alpha, giving toByte its 0 to 1 range: channel 128 at
        // alpha 0.5 ends as 64. A negative alpha counts as zero.
        double k = std::max(a, 0.0) / 255.0;
        v.r = toByte(((c.rgb >> 16) & 0xFF) * k);
        v.g = toByte(((c.rgb >> 8) & 0xFF) * k);
        v.b = toByte((c.rgb & 0xFF) * k);
        v.a = toByte(a);
    }
}

Rectangle Quad::boundsUnder(const Matrix& m) const {
    double l = 0, t = 0, r = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        Point p = m.transformPoint(_corners[i].x, _corners[i].y);
        if (i == 0 || p.x < l) l = p.x;
        if (i == 0 || p.y < t) t = p.y;
        if (i == 0 || p.x > r) r = p.x;
        if (i == 0 || p.y > b) b = p.y;
    }
    return {l, t, r - l, b - t};
}

void Quad::draw(Painter& painter) {
    BatchVertex v[4];
    // Identity and alpha 1, because the painter applies the object's placement and alpha itself;
    // doing it here would apply them twice.
    writeVertices(Matrix(), 1, v);
    Texture* tex = texture();
    painter.drawQuads(v, 1, tex ? tex->root() : nullptr);
}

Image::Image(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
    readjustSize();
}

// Corners and texture coordinates are left alone, so a picture of another size is stretched into
// the old rectangle.
void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
}

void Image::readjustSize() {
    // Without a texture the image is a 1×1 quad at the origin.
    double w = 1, h = 1, ox = 0, oy = 0;
    if (_texture) {
        w = _texture->width();
        h = _texture->height();
        if (auto* sub = dynamic_cast<SubTexture*>(_texture.get())) {
            w = sub->regionWidth();
            h = sub->regionHeight();
            // The frame's offset is negated to place the picture inside it: a frame x of -3 puts
            // the left edge at 3.
            if (auto f = sub->frame()) ox = -f->x, oy = -f->y;
        }
    }
    _corners[0].x = ox, _corners[0].y = oy;
    _corners[1].x = ox + w, _corners[1].y = oy;
    _corners[2].x = ox, _corners[2].y = oy + h;
    _corners[3].x = ox + w, _corners[3].y = oy + h;
    _corners[0].u = 0, _corners[0].v = 0;
    _corners[1].u = 1, _corners[1].v = 0;
    _corners[2].u = 0, _corners[2].v = 1;
    _corners[3].u = 1, _corners[3].v = 1;
}

} // namespace gw
