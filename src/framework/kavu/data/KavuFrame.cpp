/*
 * Compares two frames by layer count and layer contents, in order.
 */
#include "framework/kavu/data/KavuFrame.h"

#include "framework/kavu/data/KavuRecordEquality.h"

bool KavuFrame::operator==(const KavuFrame& o) const {
    return layersNum == o.layersNum && sameRecords(layers, o.layers);
}
