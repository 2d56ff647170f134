/*
 * Collects transformed quads in one vertex array and describes it by runs of equal texture root
 * and blend mode, which draw hands to the painter one by one. Both ways of adding keep the same
 * rule: the runs cover the array in order without gaps, four vertices to a quad. So a run must be
 * recorded before its vertices are added, while numQuads still gives its first quad.
 */
#include "platform/display/MeshBatch.h"

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace gw {

namespace {
// Runs compare roots, not sub-textures.
std::shared_ptr<Texture> rootOf(const std::shared_ptr<Texture>& t) {
    // Null stays null, so untextured quads share runs as well.
    return t ? t->sharedRoot(t) : nullptr;
}
} // namespace

MeshBatch::MeshBatch() = default;

void MeshBatch::clear() {
    _vertices.clear();
    _runs.clear();
}

void MeshBatch::append(const BatchVertex* v, size_t quads, const std::shared_ptr<Texture>& texture,
                       BlendMode mode) {
    if (quads == 0) return;
    if (!_runs.empty() && _runs.back().texture == texture && _runs.back().mode == mode)
        _runs.back().quads += quads;
    else
        _runs.push_back({texture, mode, numQuads(), quads});
    _vertices.insert(_vertices.end(), v, v + quads * 4);
}

void MeshBatch::addQuad(const Quad& quad, const Matrix* matrix, double alpha, BlendMode mode) {
    if (mode == BlendMode::Auto) mode = quad.blendMode();
    Texture* tex = quad.texture();
    // Compared as a raw pointer; the shared pointer is fetched just when a new run has to hold the
    // root.
    ConcreteTexture* root = tex ? tex->root() : nullptr;
    // The common case, another quad of the same atlas, extends the last run without touching shared pointers.
    if (!_runs.empty() && _runs.back().mode == mode && _runs.back().texture.get() == root) {
        ++_runs.back().quads;
    } else {
        _runs.push_back({rootOf(quad.sharedTexture()), mode, numQuads(), 1});
    }
    size_t at = _vertices.size();
    _vertices.resize(at + 4);
    // The address is taken after the resize, which may have moved the array.
    quad.writeVertices(matrix ? *matrix : quad.transformationMatrix(), alpha * quad.alpha(), &_vertices[at]);
}

void MeshBatch::addMesh(const DisplayObject& mesh, const Matrix* matrix, double alpha) {
    if (auto* quad = dynamic_cast<const Quad*>(&mesh)) {
        addQuad(*quad, matrix, alpha);
        return;
    }
    auto* batch = dynamic_cast<const MeshBatch*>(&mesh);
    // Adding a batch to itself is refused: append would grow the vectors this loop is reading.
    // Other kinds of object are ignored.
    if (!batch || batch == this) return;
    Matrix m = matrix ? *matrix : batch->transformationMatrix();
    double a = alpha * batch->alpha();
    for (const Run& run : batch->_runs) {
        std::vector<BatchVertex> v(batch->_vertices.begin() + run.firstQuad * 4,
                                   batch->_vertices.begin() + (run.firstQuad + run.quads) * 4);
        for (BatchVertex& p : v) {
            float x = p.x, y = p.y;
            p.x = static_cast<float>(m.a * x + m.c * y + m.tx);
            p.y = static_cast<float>(m.b * x + m.d * y + m.ty);
            // The colours are premultiplied, so all four channels shrink by the same factor; 255
            // at alpha 0.5 gives 128.
            p.r = static_cast<uint8_t>(p.r * a + 0.5);
            p.g = static_cast<uint8_t>(p.g * a + 0.5);
            p.b = static_cast<uint8_t>(p.b * a + 0.5);
            p.a = static_cast<uint8_t>(p.a * a + 0.5);
        }
        // An Auto run takes the source batch's mode here, because that batch is not the one being
        // drawn later.
        BlendMode mode = run.mode == BlendMode::Auto ? batch->blendMode() : run.mode;
        append(v.data(), run.quads, run.texture, mode);
    }
}

Rectangle MeshBatch::boundsUnder(const Matrix& m) const {
    // An empty batch reports a zero-sized rectangle at its transformed origin.
    if (_vertices.empty()) {
        Point p = m.transformPoint(0, 0);
        return {p.x, p.y, 0, 0};
    }
    double l = 0, t = 0, r = 0, b = 0;
    for (size_t i = 0; i < _vertices.size(); ++i) {
        Point p = m.transformPoint(_vertices[i].x, _vertices[i].y);
        if (i == 0 || p.x < l) l = p.x;
        if (i == 0 || p.y < t) t = p.y;
        if (i == 0 || p.x > r) r = p.x;
        if (i == 0 || p.y > b) b = p.y;
    }
    return {l, t, r - l, b - t};
}

void MeshBatch::draw(Painter& painter) {
    for (const Run& run : _runs)
        painter.drawQuads(_vertices.data() + run.firstQuad * 4, run.quads,
                          run.texture ? run.texture->root() : nullptr, run.mode);
}

} // namespace gw
