/*
 * Converts a vector movie clip into timelines and layers plus a list of drawn images. For each
 * frame the walk turns still children into images and sends the others back through the timeline
 * step, handing down the combined transform so that an image learns the largest scale it is shown
 * at. Layers refer to timelines and images by library index. Image scales are final only after the
 * whole walk, so pivots and layer scales are computed in one pass afterwards. A failed drawing
 * throws, and the public functions turn that into a log line and an empty result.
 */
#include "framework/kavu/export/KavuExporter.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/maths/MatrixUtils.h"
#include "platform/bytes/AmfValue.h"
#include "platform/runtime/Log.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/StaticText.h"
#include "platform/vector/Surface.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace vec = gw::vector;

int KavuExporter::maxWidth = 2044;
int KavuExporter::maxHeight = 2044;
bool KavuExporter::checkForMasks = false;
std::shared_ptr<vec::Sprite> KavuExporter::stage;

namespace {

// The word "instance" in this name makes each path that ends in it non-referencable, which keeps
// flattened images out of the clip's path library.
const char* const FLAT_IMAGE = "instanceFlatImage";

// Carries the finished log line out of the recursion to the public functions, which catch this
// type only.
struct ExportFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

gw::RgbaImage toImage(const vec::Surface& s) {
    gw::RgbaImage img;
    img.width = s.width();
    img.height = s.height();
    img.pixels = s.rgba();
    return img;
}

// Matches the word anywhere in the path, so everything below an unnamed child is non-referencable
// too: "a.instance3.b" gives false.
bool isReferencable(const std::string& path) {
    return path.find("instance") == std::string::npos;
}

// Takes the single largest blur of either axis over the filters, not their sum; zero without
// filters.
double largestBlur(const vec::DisplayObject& g) {
    double blur = 0;
    for (const vec::Filter& f : g.filters())
        blur = std::max({blur, f.blurX, f.blurY});
    return blur;
}

// Draws and trims as the converter does; throws when the surface cannot be made.
vec::Surface draw(const vec::DisplayObject& g, vec::Rect& bounds, double quality, double scaleX,
                  double scaleY, int pngEdge, bool trim, bool drawFullAlpha) {
    double blur = largestBlur(g);
    if (bounds.isEmpty()) bounds = g.bounds();
    // A filter reaches past the object by its own size whatever the drawing scale, so the margin is never
    // less than the blur itself.
    bounds = bounds.grown(blur * std::max(scaleX, 1.0), blur * std::max(scaleY, 1.0));

    // The border is added after scaling, so it stays pngEdge pixels wide at any scale. The
    // object's origin lands at -bounds.x * quality * scaleX + pngEdge, the formula scaleClip uses
    // for the pivots.
    vec::Matrix m = vec::Matrix::translation(-bounds.x, -bounds.y)
                        .then(vec::Matrix::scaling(quality * scaleX, quality * scaleY))
                        .then(vec::Matrix::translation(pngEdge, pngEdge));
    // Rounding up keeps a partly covered last pixel: width 10.2 at quality 1, scale 2 and edge 4
    // gives ceil(20.4) + 8 = 29. The sizes stay doubles until they are known to be in range,
    // because converting an out-of-range double to int is undefined.
    double w = std::ceil(bounds.width * quality * scaleX) + 2.0 * pngEdge;
    double h = std::ceil(bounds.height * quality * scaleY) + 2.0 * pngEdge;
    std::optional<vec::Surface> surface;
    if (std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1 && w <= vec::Surface::MAX_SIDE &&
        h <= vec::Surface::MAX_SIDE)
        surface = vec::Surface::create(static_cast<int>(w), static_cast<int>(h));
    if (!surface) {
        std::ostringstream line;
        line << "[KavuExporter.drawGraphic] cannot make a surface for bounds " << bounds.x << "," << bounds.y
             << " " << bounds.width << "x" << bounds.height << " quality " << quality << " scale " << scaleX
             << "," << scaleY << " edge " << pngEdge;
        throw ExportFailed(line.str());
    }

    vec::ColorTransform colour = g.colorTransform();
    // Only the object's own alpha is replaced, as image() puts it on the layer instead; the alpha
    // of its ancestors is still applied below.
    if (drawFullAlpha) {
        colour.alphaMultiplier = 1;
        colour.alphaOffset = 0;
    }
    for (const vec::Container* p = g.parent(); p; p = p->parent())
        colour = colour.then(p->colorTransform());
    surface->draw(g, m, colour);

    if (!trim) return std::move(*surface);
    vec::IntRect r = surface->alphaBounds();
    // A fully transparent drawing has nothing to trim to and is returned whole, its bounds
    // unchanged.
    if (r.isEmpty()) return std::move(*surface);
    r = {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
    std::optional<vec::Surface> cut = vec::Surface::create(r.width, r.height);
    if (!cut) throw ExportFailed("[KavuExporter.drawGraphic] cannot make the trimmed surface");
    cut->copyPixels(*surface, r, 0, 0);
    // Bounds move by the pixels cut off, divided by the scale, so the pivot formula still holds
    // with pngEdge in it. With kx 2, edge 4 and bounds.x -10 the origin is at pixel 24; cutting 6
    // columns on the left makes bounds.x -7, and 7 * 2 + 4 = 18 = 24 - 6.
    double kx = scaleX * quality, ky = scaleY * quality;
    bounds.x += r.x / kx;
    bounds.y += r.y / ky;
    bounds.width -= (surface->width() - r.width) / kx;
    bounds.height -= (surface->height() - r.height) / ky;
    return std::move(*cut);
}

} // namespace

// The state of one export: the clip being made, its paths, and the lookups that find repeated looks.
class KavuExporter::Export {
public:
    // Keeps references to the library and the options, so both must outlive this object.
    Export(ImageLibrary& library, const KavuExportOptions& options, bool checkProcessed)
        : _library(library), _options(options), _checkProcessed(checkProcessed) {
        _clip = _owner->heap.make<KavuClip>();
    }

    // Shares ownership of the heap while pointing at the clip, because the records link to each
    // other by raw pointers and must stay alive together.
    std::shared_ptr<KavuClip> clip() { return std::shared_ptr<KavuClip>(_owner, _clip); }
    KavuClip& record() { return *_clip; }

    KavuLayer* timeline(vec::MovieClip& m, const std::string& path, int depth, const vec::Matrix& t);
    KavuLayer* image(const vec::DisplayObject& o, const std::string& path, const vec::Matrix& t);
    void scaleClip();

private:
    struct Owner {
        gw::AmfHeap heap;
    };

    std::string childPath(const std::string& parent, const vec::DisplayObject& child);
    int pathID(const std::string& path);
    KavuLayer* frameLayer(vec::DisplayObject& child, const std::string& path, int depth,
                          const vec::Matrix& t);
    std::string enclosingNames(const vec::MovieClip& m) const;
    void limitScale(KavuImage& img, double limitX, double limitY, bool& grew) const;

    ImageLibrary& _library;
    const KavuExportOptions& _options;
    bool _checkProcessed;
    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
    KavuClip* _clip = nullptr;
    std::vector<std::string> _nonRefPaths;
    std::unordered_map<std::string, int> _refIDs, _nonRefIDs;
    // Raw width → raw height → library indices in order of creation.
    std::map<int, std::map<int, std::vector<int>>> _imageLookup;
    // Timeline index per clip object, so a clip present on many frames is converted once.
    std::unordered_map<const vec::MovieClip*, int> _processed;
    // Unnamed children get a name of their own that keeps them out of the path library.
    std::unordered_map<const vec::DisplayObject*, std::string> _generatedNames;
};

// An unnamed child is numbered on first sight and keyed by its address, so it keeps the same path
// on each frame it appears in. The size is read after the insertion, so numbering starts at
// "instance1".
std::string KavuExporter::Export::childPath(const std::string& parent, const vec::DisplayObject& child) {
    std::string name = child.name();
    if (name.empty()) {
        auto [it, added] = _generatedNames.try_emplace(&child, "");
        if (added) it->second = "instance" + std::to_string(_generatedNames.size());
        name = it->second;
    }
    return parent.empty() ? name : parent + "." + name;
}

// Keeps two numberings, both starting at 0: a referencable id indexes the clip's pathLibrary, the
// other a list dropped with this export. An id therefore means something only together with the
// layer's referencable flag.
int KavuExporter::Export::pathID(const std::string& path) {
    if (isReferencable(path)) {
        auto [it, added] = _refIDs.try_emplace(path, static_cast<int>(_clip->pathLibrary.size()));
        if (added) _clip->pathLibrary.push_back(path);
        return it->second;
    }
    auto [it, added] = _nonRefIDs.try_emplace(path, static_cast<int>(_nonRefPaths.size()));
    if (added) _nonRefPaths.push_back(path);
    return it->second;
}

std::string KavuExporter::Export::enclosingNames(const vec::MovieClip& m) const {
    std::vector<std::string> names;
    for (const vec::DisplayObject* o = &m; o; o = o->parent())
        if (o->kind() == vec::ObjectKind::MovieClip) names.push_back(o->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        out += (out.empty() ? "" : ".") + *it;
    return out;
}

// Still means a single frame here and in the movie clips nested directly inside one another below;
// children of other kinds count as still without a look inside.
static bool isMovieClipStill(const vec::MovieClip& m) {
    if (m.totalFrames() != 1) return false;
    for (const vec::ObjectPtr& c : m.children())
        if (c->kind() == vec::ObjectKind::MovieClip &&
            !isMovieClipStill(static_cast<const vec::MovieClip&>(*c)))
            return false;
    return true;
}

// Leaves out the clip's own frame count and asks only about the children present now, so the
// answer holds just for the frame the clip is stopped at.
static bool isFrameStill(const vec::MovieClip& m) {
    for (const vec::ObjectPtr& c : m.children())
        if (c->kind() == vec::ObjectKind::MovieClip &&
            !isMovieClipStill(static_cast<const vec::MovieClip&>(*c)))
            return false;
    return true;
}

// Converts a movie clip, or reuses its earlier conversion, and returns a new layer that places it.
// `t` is the combined transform below the root and serves to measure scale; the layer stores only
// the clip's own matrix. A conversion moves the playhead and leaves it on the last exported frame.
KavuLayer* KavuExporter::Export::timeline(vec::MovieClip& m, const std::string& path, int depth,
                                          const vec::Matrix& t) {
    const int shift = _options.getFrameShift(path);
    int index = -1;
    // A shifted timeline skips this lookup and is built anew on each visit.
    if (_checkProcessed && shift == 0)
        if (auto it = _processed.find(&m); it != _processed.end()) index = it->second;

    if (index < 0) {
        const int n = m.totalFrames();
        auto* tl = _owner->heap.make<KavuTimeline>();
        tl->frames.assign(n + 1, nullptr);
        tl->framesNum = n;
        // A start below 1 is raised to 1, while an end past the last frame fails the export
        // instead of being cut back. A start beyond the end leaves all slots empty.
        int start = std::max(1, _options.getStartFrame(path));
        int end = _options.getEndFrame(path);
        if (end == 0) end = n;
        if (end > n)
            throw ExportFailed("[KavuExporter.getTimeline] end frame " + std::to_string(end) + " of \"" +
                               path + "\" is past its last frame " + std::to_string(n));
        if (n > 1) gw::debugLine("KavuExporter.getTimeline : " + std::to_string(n) + " " + enclosingNames(m));

        // The root's break apart entry is true from the start and cannot be cleared, so flattening
        // does not apply to the root; a depth limit still can.
        const bool flatten = _options.getFlattenLayers(path) && !_options.getBreakApart(path);
        const int limit = _options.getDepthLimit(path);
        for (int f = start; f <= end; ++f) {
            // Children, label and stillness depend on the current frame, so this must come before
            // they are read.
            m.gotoAndStop(f);
            auto* frame = _owner->heap.make<KavuFrame>();
            tl->frames[f] = frame;
            if (const std::string* label = m.currentFrameLabel()) tl->frameLabels.try_emplace(*label, f);

            // A frame with an animated child is split into layers even at the depth limit, because
            // a single picture could not show the child's motion.
            if ((flatten || depth >= limit) && isFrameStill(m)) {
                std::string flatPath = path.empty() ? FLAT_IMAGE : path + "." + FLAT_IMAGE;
                // A nested timeline's handed-down transform already holds its own matrix; only the root's
                // own placement is not in it.
                vec::Matrix flatT = path.empty() ? m.matrix().then(t) : t;
                // The matrix is reset because image() stores the clip's own matrix, which the
                // timeline layer made below already carries; it would otherwise apply twice.
                if (KavuLayer* layer = image(m, flatPath, flatT)) {
                    layer->matrix = gw::Matrix();
                    frame->layers.push_back(layer);
                    tl->maxImages = std::max(tl->maxImages, 1);
                }
            } else {
                int images = 0;
                // Converting a child may change what the clip shows; the children of this frame are fixed
                // first.
                std::vector<vec::ObjectPtr> children = m.children();
                for (const vec::ObjectPtr& c : children) {
                    std::string q = childPath(path, *c);
                    // The setting is exact, yet the whole subtree goes, because an ignored child
                    // is not visited.
                    if (_options.getIgnore(q)) continue;
                    KavuLayer* layer = frameLayer(*c, q, depth + 1, c->matrix().then(t));
                    if (!layer) continue;
                    frame->layers.push_back(layer);
                    // Counts the images one frame can show at once, a nested timeline at its own
                    // maximum: two images and a timeline with 3 make 5.
                    images += layer->type == KavuLayer::IMAGE
                                  ? 1
                                  : _clip->timelineLibrary[layer->libraryID]->maxImages;
                }
                tl->maxImages = std::max(tl->maxImages, images);
            }
            frame->layersNum = static_cast<int>(frame->layers.size());
        }

        if (shift != 0) {
            std::vector<KavuFrame*> shifted(n + 1, nullptr);
            for (int f = 1; f <= n; ++f) {
                // Frames wrap around in both directions, and the second modulo handles the
                // negative remainder. Of 10 frames, shift 3 moves frame 9 to (8 + 3) % 10 + 1 = 2,
                // and shift -2 moves frame 1 to 9.
                int to = ((f - 1 + shift) % n + n) % n + 1;
                shifted[to] = tl->frames[f];
            }
            tl->frames = std::move(shifted);
        }
        // Added after its children, so a nested timeline is complete and has the lower index.
        _clip->timelineLibrary.push_back(tl);
        index = static_cast<int>(_clip->timelineLibrary.size()) - 1;
        if (_checkProcessed) _processed[&m] = index;
    }

    auto* layer = _owner->heap.make<KavuLayer>();
    layer->matrix = m.matrix();
    // Only the translation takes the export scale: the images are already drawn larger by it, and
    // scaling the rest of the matrix would count it twice.
    layer->matrix.tx *= _options.scale;
    layer->matrix.ty *= _options.scale;
    layer->referencable = isReferencable(path);
    layer->pathID = pathID(path);
    layer->type = KavuLayer::TIMELINE;
    layer->libraryID = index;
    return layer;
}

KavuLayer* KavuExporter::Export::frameLayer(vec::DisplayObject& child, const std::string& path, int depth,
                                            const vec::Matrix& t) {
    if (child.kind() == vec::ObjectKind::MovieClip) {
        auto& clip = static_cast<vec::MovieClip&>(child);
        if (!isMovieClipStill(clip) || _options.getBreakApart(path)) return timeline(clip, path, depth, t);
    }
    return image(child, path, t);
}

// Lowers the factors until the content, edges left out, fits. The raw image has factor 1, so its
// content width times maxScaleX predicts the final width: raw width 1028 with edge 4 has 1020 of
// content, and factor 3 against a limit of 2040 becomes 2. `grew` is set on lowering too, because
// a changed factor calls for a new drawing.
void KavuExporter::Export::limitScale(KavuImage& img, double limitX, double limitY, bool& grew) const {
    int edge2 = 2 * _options.pngEdge;
    int w = img.raw.width - edge2, h = img.raw.height - edge2;
    if (w > 0 && img.maxScaleX * w > limitX) {
        img.maxScaleX = limitX / w;
        grew = true;
    }
    if (h > 0 && img.maxScaleY * h > limitY) {
        img.maxScaleY = limitY / h;
        grew = true;
    }
}

// Draws the object at the export scale to recognise a look this export has already stored, and
// draws again when the factors call for it. `t` is read for its scale only. An object with empty
// bounds gives null and leaves the library untouched.
KavuLayer* KavuExporter::Export::image(const vec::DisplayObject& o, const std::string& path,
                                       const vec::Matrix& t) {
    if (o.bounds().isEmpty()) return nullptr;
    const double q = _options.getQuality(path);
    const bool trim = _options.getTrim(path);
    const bool allowAlpha = _options.getAllowAlpha(path);
    const int edge = _options.pngEdge;
    const double scale = _options.scale;
    if (o.kind() == vec::ObjectKind::StaticText)
        gw::debugLine("[KavuExporter.getImage] text: " + static_cast<const vec::StaticText&>(o).text());

    vec::Rect bounds;
    vec::Surface rawSurface = draw(o, bounds, q, scale, scale, edge, trim, allowAlpha);
    gw::RgbaImage raw = toImage(rawSurface);

    int id = -1;
    // Only images of equal size are compared pixel by pixel. The lookup starts empty with each
    // export, so images already in the library are kept but not matched.
    std::vector<int>& sameSize = _imageLookup[raw.width][raw.height];
    for (int candidate : sameSize)
        if (_library[candidate].raw.pixels == raw.pixels) {
            id = candidate;
            break;
        }
    if (id < 0) {
        id = static_cast<int>(_library.size());
        KavuImage img;
        img.libraryID = id;
        // `raw` stays as the key for later comparisons while `image` may be redrawn, so the copy
        // must come before the move.
        img.image = raw;
        img.raw = std::move(raw);
        img.quality = q;
        img.bounds = {bounds.x, bounds.y, bounds.width, bounds.height};
        _library.push_back(std::move(img));
        sameSize.push_back(id);
    }
    // Taken after the push, which can move the elements; nothing below adds to the library.
    KavuImage& img = _library[id];

    if (KavuExporter::checkForMasks) {
        double total = static_cast<double>(img.raw.width) * img.raw.height;
        int64_t clear = 0;
        // `i` is the last byte of each four-byte pixel, and a pixel counts only when all four
        // bytes are zero. 199 such pixels of 200 give 0.995 and are reported; the image is used
        // either way.
        for (size_t i = 3; i < img.raw.pixels.size(); i += 4)
            if ((img.raw.pixels[i - 3] | img.raw.pixels[i - 2] | img.raw.pixels[i - 1] | img.raw.pixels[i]) ==
                0)
                ++clear;
        if (total > 0 && clear / total > 0.994) {
            std::ostringstream line;
            line << "[KavuExporter.getImage] POTENTIAL MASK " << id << " " << clear / total;
            gw::debugLine(line.str());
        }
    }

    bool grew = false;
    // One image can serve layers of different scales, so each axis keeps the larger of its present
    // factor and this use.
    double sx = t.scaleX(), sy = t.scaleY();
    if (sx > img.maxScaleX) {
        img.maxScaleX = sx;
        grew = true;
    }
    if (sy > img.maxScaleY) {
        img.maxScaleY = sy;
        grew = true;
    }
    if (auto size = _options.getMaxSize(path)) limitScale(img, size->x, size->y, grew);
    // The content limit leaves room for the edges inside the largest texture.
    const double limitX = std::min(KavuExporter::maxWidth, MAX_TEXTURE_SIDE - 2 * edge);
    // With edge 4 the texture allows 2048 - 8 = 2040, which beats the default 2044; with edge 2
    // both give 2044.
    const double limitY = std::min(KavuExporter::maxHeight, MAX_TEXTURE_SIDE - 2 * edge);
    limitScale(img, limitX, limitY, grew);

    bool redraw = false;
    if (_options.getOptimiseScale(path)) {
        redraw = grew;
    } else {
        // Without scale optimisation images stay at the export scale, unless that is too large for a texture.
        img.maxScaleX = 1;
        img.maxScaleY = 1;
        bool limited = false;
        limitScale(img, limitX, limitY, limited);
        redraw = limited;
    }
    // The flag lets this setting force a redraw only once per image.
    if (!img.angleOptimised && _options.getOptimiseRotation(path)) {
        redraw = true;
        img.angleOptimised = true;
    }
    // scaleClip divides by these factors, so a zero from a collapsed transform must not remain.
    if (img.maxScaleX <= 0) img.maxScaleX = 1;
    if (img.maxScaleY <= 0) img.maxScaleY = 1;

    if (redraw) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            // draw() grows and trims the rectangle it is given, so each attempt starts from an
            // empty one.
            vec::Rect b;
            vec::Surface s =
                draw(o, b, img.quality, img.maxScaleX * scale, img.maxScaleY * scale, edge, trim, allowAlpha);
            img.image = toImage(s);
            img.bounds = {b.x, b.y, b.width, b.height};
            // Rounding and filter margins can still push a drawing past the limit: shrink it to fit.
            double cw = s.width() - 2 * edge, ch = s.height() - 2 * edge;
            if (cw <= limitX && ch <= limitY) break;
            // Aiming one pixel below the limit absorbs rounding up: content of 2050 against 2040
            // multiplies the factor by 2039 / 2050.
            if (cw > limitX) img.maxScaleX *= (limitX - 1) / cw;
            if (ch > limitY) img.maxScaleY *= (limitY - 1) / ch;
        }
    }

    auto* layer = _owner->heap.make<KavuLayer>();
    layer->matrix = o.matrix();
    layer->matrix.tx *= scale;
    layer->matrix.ty *= scale;
    layer->referencable = isReferencable(path);
    layer->pathID = pathID(path);
    layer->type = KavuLayer::IMAGE;
    layer->libraryID = id;
    // Without allowAlpha the object's alpha is already in the pixels, and a layer value other than
    // 1 would apply it twice.
    layer->alpha = allowAlpha ? o.alpha() : 1;
    return layer;
}

// Must run once, after the whole walk: a later layer can still change the factor of a shared
// image, and a second run would divide the matrices again.
void KavuExporter::Export::scaleClip() {
    const double scale = _options.scale;
    const int edge = _options.pngEdge;
    for (KavuTimeline* tl : _clip->timelineLibrary) {
        for (KavuFrame* frame : tl->frames) {
            if (!frame) continue;
            for (KavuLayer* layer : frame->layers) {
                if (layer->type != KavuLayer::IMAGE) continue;
                const KavuImage& img = _library[layer->libraryID];
                // The object's origin inside the image, in pixels: bounds.x -10, quality 1, export
                // scale 2, factor 1.5 and edge 4 give 34.
                layer->pivotX = -img.bounds.x * img.quality * scale * img.maxScaleX + edge;
                layer->pivotY = -img.bounds.y * img.quality * scale * img.maxScaleY + edge;
                // Undoes the extra size of the drawing: factor 4 at quality 0.5 halves the layer's
                // scale. The export scale is left in, so the clip as a whole grows by it.
                MatrixUtils::setScaleX(layer->matrix,
                                       MatrixUtils::getScaleX(layer->matrix) / (img.maxScaleX * img.quality));
                MatrixUtils::setScaleY(layer->matrix,
                                       MatrixUtils::getScaleY(layer->matrix) / (img.maxScaleY * img.quality));
            }
        }
    }
}

std::shared_ptr<KavuClip> KavuExporter::exportMovieClip(const std::shared_ptr<vec::MovieClip>& movieClip,
                                                        ImageLibrary& imageLibrary,
                                                        const KavuExportOptions* options,
                                                        bool checkProcessedTimelines) {
    if (!movieClip) return nullptr;
    if (stage && movieClip->parent() != stage.get()) stage->addChild(movieClip);
    KavuExportOptions defaults;
    Export ex(imageLibrary, options ? *options : defaults, checkProcessedTimelines);
    KavuClip& clip = ex.record();
    clip.originalTransform = movieClip->matrix();
    try {
        clip.root = ex.timeline(*movieClip, "", 1, vec::Matrix());
        ex.scaleClip();
    } catch (const ExportFailed& e) {
        // Images added before the failure stay in the caller's library.
        gw::logLine(e.what());
        return nullptr;
    }
    return ex.clip();
}

std::shared_ptr<KavuLayer> KavuExporter::exportImage(const vec::DisplayObject* sprite,
                                                     ImageLibrary& imageLibrary,
                                                     const KavuExportOptions* options) {
    if (!sprite) return nullptr;
    KavuExportOptions defaults;
    Export ex(imageLibrary, options ? *options : defaults, false);
    ex.record().originalTransform = sprite->matrix();
    try {
        KavuLayer* layer = ex.image(*sprite, "", vec::Matrix());
        if (!layer) return nullptr;
        // Shares the heap's ownership as clip() does, so the single layer keeps its record alive.
        return std::shared_ptr<KavuLayer>(ex.clip(), layer);
    } catch (const ExportFailed& e) {
        gw::logLine(e.what());
        return nullptr;
    }
}

std::optional<vec::Surface> KavuExporter::drawGraphic(const vec::DisplayObject& graphic, vec::Rect* bounds,
                                                      double quality, double scaleX, double scaleY,
                                                      int pngEdge, bool trim, bool drawFullAlpha) {
    // Works on a copy, so a failed drawing leaves the caller's rectangle unchanged.
    vec::Rect r = bounds ? *bounds : vec::Rect{};
    try {
        vec::Surface s = draw(graphic, r, quality, scaleX, scaleY, pngEdge, trim, drawFullAlpha);
        if (bounds) *bounds = r;
        return s;
    } catch (const ExportFailed& e) {
        gw::logLine(e.what());
        return std::nullopt;
    }
}

int KavuExporter::getMaxPathID(const KavuClip& clip) {
    return KavuClipValidator::getMaxPathID(clip);
}
