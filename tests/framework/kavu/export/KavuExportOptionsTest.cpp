/*
 * Checks how per-path export settings resolve when a dotted path such as "a.b.c" is looked up. The
 * add calls fill entries keyed by an exact path or by a path ending in ".*", and the getters
 * combine these with the constructor's values. Quality multiplies along the way down. Other
 * settings are either inherited from the nearest entry above or looked up for the exact path
 * alone. Each test keeps one options object and adds to it, so later expectations depend on the
 * entries made before them.
 */
#include "framework/kavu/export/KavuExportOptions.h"

#include <gtest/gtest.h>

#include <climits>

TEST(KavuExportOptions, QualityMultipliesDownThePathAndWildcardsReachDirectChildren) {
    KavuExportOptions o(1, 2);
    o.addQuality("a", 0.5);
    o.addQuality("a.*", 0.5);
    EXPECT_DOUBLE_EQ(o.getQuality(""), 2);
    EXPECT_DOUBLE_EQ(o.getQuality("a"), 1);
    // The root's 2 times 0.5 for a times 0.5 for a.* gives 0.5.
    EXPECT_DOUBLE_EQ(o.getQuality("a.b"), 0.5);
    EXPECT_DOUBLE_EQ(o.getQuality("a.b.c"), 0.5); // a.b.* is not set: nothing more below a.b
    EXPECT_DOUBLE_EQ(o.getQuality("x.b"), 2);     // no wildcard for names under the root

    // The exact entry takes the place of the wildcard for a.b: 2 * 0.5 * 0.25 = 0.25. Using both
    // would give 0.125, while a.d still goes through a.* and stays at 0.5.
    o.addQuality("a.b", 0.25);
    EXPECT_DOUBLE_EQ(o.getQuality("a.b"), 0.25);
    EXPECT_DOUBLE_EQ(o.getQuality("a.b.c"), 0.25);
    EXPECT_DOUBLE_EQ(o.getQuality("a.d"), 0.5);
}

TEST(KavuExportOptions, InheritedSettingsReplaceAndExactOnesDoNot) {
    KavuExportOptions o(2, 1, 3, 9, true, true, 6, false);
    EXPECT_DOUBLE_EQ(o.scale, 2);
    EXPECT_EQ(o.pngEdge, 6);
    EXPECT_EQ(o.getStartFrame(""), 3);
    EXPECT_EQ(o.getEndFrame(""), 9);
    EXPECT_EQ(o.getStartFrame("a"), 1); // the constructor's frames bound the root only
    EXPECT_EQ(o.getEndFrame("a"), 0);
    EXPECT_TRUE(o.getBreakApart(""));
    EXPECT_FALSE(o.getBreakApart("a"));
    EXPECT_TRUE(o.getFlattenLayers("a.b")); // the constructor's flag reaches every nested timeline
    EXPECT_EQ(o.getDepthLimit("a.b"), INT_MAX);

    o.addOptimiseScale("a");
    EXPECT_FALSE(o.getOptimiseScale("a.b.c"));
    EXPECT_TRUE(o.getOptimiseScale("b"));
    // The deeper wildcard wins over the entry at a, but it covers only what lies below a.b, so a.b
    // itself still inherits false.
    o.addOptimiseScale("a.b.*", true);
    EXPECT_TRUE(o.getOptimiseScale("a.b.c"));
    EXPECT_FALSE(o.getOptimiseScale("a.b"));

    o.addTrim("a");
    o.addIgnore("a");
    o.addFrameShift("a", 2);
    o.addMaxSize("a", {100, 50});
    o.addDepthLimit("a.*", 3);
    o.addAllowAlpha("a", true);
    o.addAllowAlpha("a.b", false); // an entry counts once set, whatever its value
    EXPECT_TRUE(o.getTrim("a.b.c"));
    EXPECT_FALSE(o.getIgnore("a.b"));
    EXPECT_EQ(o.getFrameShift("a.b"), 0);
    EXPECT_EQ(o.getFrameShift("a"), 2);
    EXPECT_FALSE(o.getMaxSize("a.b"));
    EXPECT_EQ(o.getMaxSize("a")->x, 100);
    EXPECT_EQ(o.getDepthLimit("a.b.c"), 3);
    EXPECT_EQ(o.getDepthLimit("a"), INT_MAX);
    EXPECT_TRUE(o.getAllowAlpha("a.c"));
    EXPECT_FALSE(o.getAllowAlpha("a.b.c"));
}
