/*
 * Compares two clips by content, where two root layers match if both are null, are the same object
 * or hold equal values.
 */
#include "framework/kavu/data/KavuClip.h"

#include "framework/kavu/data/KavuRecordEquality.h"

bool KavuClip::operator==(const KavuClip& o) const {
    bool sameRoot = root == o.root || (root && o.root && *root == *o.root);
    return sameRoot && pathLibrary == o.pathLibrary && sameMatrix(originalTransform, o.originalTransform) &&
           maxRef == o.maxRef && maxNonRef == o.maxNonRef && sameRecords(timelineLibrary, o.timelineLibrary);
}
