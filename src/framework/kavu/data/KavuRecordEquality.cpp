/*
 * Defines equality by content for the clip records, from the clip through timelines and frames
 * down to layers. The recursion ends at the layer, which names a nested timeline by library id and
 * holds no pointer to it.
 */
#include "framework/kavu/data/KavuClip.h"

#include <algorithm>

namespace {

bool sameMatrix(const gw::Matrix& m, const gw::Matrix& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

template <class T> bool sameRecord(const T* p, const T* q) {
    // Two nulls match through the pointer comparison, and a null never matches a record.
    return p == q || (p && q && *p == *q);
}

template <class T> bool sameRecords(const std::vector<T*>& x, const std::vector<T*>& y) {
    // Passing both end iterators makes lists of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const T* p, const T* q) { return sameRecord(p, q); });
}

} // namespace

bool KavuLayer::operator==(const KavuLayer& o) const {
    return libraryID == o.libraryID && type == o.type && pathID == o.pathID &&
           referencable == o.referencable && sameMatrix(matrix, o.matrix) && pivotX == o.pivotX &&
           pivotY == o.pivotY && alpha == o.alpha;
}

bool KavuFrame::operator==(const KavuFrame& o) const {
    return layersNum == o.layersNum && sameRecords(layers, o.layers);
}

bool KavuTimeline::operator==(const KavuTimeline& o) const {
    return framesNum == o.framesNum && maxImages == o.maxImages && frameLabels == o.frameLabels &&
           sameRecords(frames, o.frames);
}

bool KavuClip::operator==(const KavuClip& o) const {
    return sameRecord(root, o.root) && pathLibrary == o.pathLibrary &&
           sameMatrix(originalTransform, o.originalTransform) && maxRef == o.maxRef &&
           maxNonRef == o.maxNonRef && sameRecords(timelineLibrary, o.timelineLibrary);
}
