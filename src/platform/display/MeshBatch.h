#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

#include <memory>
#include <vector>

namespace gw {

class Quad;
class Texture;

// Quads copied in under a matrix, drawn as one object. Consecutive quads of one texture root and blend
// mode form one run, and the renderer merges runs with its neighbours of the same state, so a batch of one
// atlas is one draw call. The animation player refills one batch per clip every frame it changes.
class MeshBatch : public DisplayObject {
public:
    MeshBatch();

    void clear();
    // Copies the quad's corners under matrix (the quad's own placement when none is given), with its alpha
    // times the given one. Later changes to the quad do not reach the batch.
    void addQuad(const Quad& quad, const Matrix* matrix = nullptr, double alpha = 1,
                 BlendMode mode = BlendMode::Auto);
    // A quad, image or other batch as a mesh.
    void addMesh(const DisplayObject& mesh, const Matrix* matrix = nullptr, double alpha = 1);

    size_t numQuads() const { return _vertices.size() / 4; }
    // How many runs of one texture and blend mode the content falls into.
    size_t numRuns() const { return _runs.size(); }
    const std::vector<BatchVertex>& vertices() const { return _vertices; }

    Rectangle boundsUnder(const Matrix& m) const override;
    void draw(Painter& painter) override;

private:
    struct Run {
        std::shared_ptr<Texture> texture; // keeps the root alive while drawn from
        BlendMode mode;
        size_t firstQuad;
        size_t quads;
    };
    void append(const BatchVertex* v, size_t quads, const std::shared_ptr<Texture>& texture, BlendMode mode);

    std::vector<BatchVertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace gw
