/*
 * Compares two layers field by field, with exact floating-point equality and no tolerance for
 * rounding.
 */
#include "framework/kavu/data/KavuLayer.h"

#include "framework/kavu/data/KavuRecordEquality.h"

bool KavuLayer::operator==(const KavuLayer& o) const {
    return libraryID == o.libraryID && type == o.type && pathID == o.pathID && referencable == o.referencable &&
           sameMatrix(matrix, o.matrix) && pivotX == o.pivotX && pivotY == o.pivotY && alpha == o.alpha;
}
