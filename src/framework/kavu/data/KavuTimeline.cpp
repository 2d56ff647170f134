/*
 * Compares two timelines, testing the two counts and the labels before the frame records.
 */
#include "framework/kavu/data/KavuTimeline.h"

#include "framework/kavu/data/KavuRecordEquality.h"

bool KavuTimeline::operator==(const KavuTimeline& o) const {
    return framesNum == o.framesNum && maxImages == o.maxImages && frameLabels == o.frameLabels &&
           sameRecords(frames, o.frames);
}
