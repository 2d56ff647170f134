/*
 * Feeds ghost tails one position at a time and checks the trail of points they record and the
 * images they place along it. Tests that look at images load pictures with tailAtlas, then name
 * the atlas on the tail, and only then move it. The trail runs from the newest point at index 0 to
 * the oldest, and image i belongs to point i. A move shorter than the spacing records nothing, so
 * most tests walk in steps of 10 units, well over the spacing of 4.
 */
#include "game/town/GhostFixture.h"

#include "platform/display/Quad.h"

namespace {

class GhostTailTest : public GhostTest {
protected:
    // Comes to 4 units: a step of 10 spans two and a half spacings, and half a spacing is 2.
    static constexpr double SPACING = 1.5 * 2 * 40 / 30; // tail scale × dTail × 40 / 30

    // No offset and no lean, so a test that uses this tail sees the trail and the thickness alone.
    // The start thickness is 20 × 0.9 = 18.
    static GhostTail tail(int profile = GhostTail::THICK_NORMAL) {
        return GhostTail(Vector2D(0, 0), 20, 2, 0.3, 0.5, 0, profile);
    }
    // A floating step of a ghost at rest at (x, y), rotation up.
    static void floatAt(GhostTail& t, double x, double y) {
        Vector2D p(x, y), r(0, -1), v(0, 0);
        t.recordPositionFloat(p, r, v);
    }
    static int shown(const GhostTail& t) {
        int n = 0;
        for (gw::Image* i : t.images())
            n += i->visible() ? 1 : 0;
        return n;
    }
};

} // namespace

// The atlas holds t0, t1 and t2, so images 2 to 29 all show t2.
TEST_F(GhostTailTest, FewerImagesThanTheTailRepeatTheLast) {
    tailAtlas(3, 42);
    GhostTail t = tail();
    t.setAtlasName("ghosts");
    ASSERT_EQ(t.images().size(), 30u);
    auto last = TextureManager::getTextureByName("ghosts", "t2");
    EXPECT_EQ(t.images()[1]->texture(), TextureManager::getTextureByName("ghosts", "t1").get());
    for (int i = 2; i < 30; ++i)
        EXPECT_EQ(t.images()[i]->texture(), last.get()) << i;
    EXPECT_DOUBLE_EQ(t.imageScale, 2);
    // Naming the atlas a second time must replace the images: 30 children, not 60.
    t.setAtlasName("ghosts");
    EXPECT_EQ(t.graphic->numChildren(), 30);
}

TEST_F(GhostTailTest, AnAtlasWithoutTailImagesGivesATailThatDrawsNothing) {
    GhostTail t = tail();
    t.setAtlasName("nothing");
    // Points are still recorded, so each step has to cope with an empty image list.
    for (int i = 0; i < 40; ++i)
        floatAt(t, i * 10, 0);
    EXPECT_TRUE(t.images().empty());
    EXPECT_EQ(t.graphic->numChildren(), 0);
}

// The jump is 40 units at a spacing of 4, which gives ten new points at x = 140, 136 and so on
// down to 104. The point already at 100 is not recorded again.
TEST_F(GhostTailTest, AJumpFillsTheGapWithPointsOneStepApart) {
    GhostTail t = tail();
    floatAt(t, 100, 100);
    size_t before = t.trail().size();
    floatAt(t, 100 + SPACING * 10, 100);
    ASSERT_EQ(t.trail().size(), before + 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(t.trail()[i].x, 100 + SPACING * (10 - i), 1e-9);
        EXPECT_NEAR(t.trail()[i].y, 100, 1e-9);
    }
}

// Filling the whole way would take 10,000,000 / 4 = 2.5 million points. Only the 30 nearest the
// ghost are made, the oldest of them 29 spacings, or 116 units, behind it.
TEST_F(GhostTailTest, AFarFirstPointFillsOnlyWhatTheTrailKeeps) {
    GhostTail t = tail();
    floatAt(t, 1e7, 0);
    EXPECT_EQ(t.trail().size(), 30u);
    EXPECT_NEAR(t.lastPoint().x, 1e7, 1e-3);
    EXPECT_NEAR(t.trail()[29].x, 1e7 - SPACING * 29, 1e-3);
}

TEST_F(GhostTailTest, ANearMoveRecordsAndRedrawsNothing) {
    tailAtlas(30);
    GhostTail t = tail();
    t.setAtlasName("ghosts");
    for (int i = 0; i < 40; ++i)
        floatAt(t, 200 + i * 10, 0);
    std::vector<std::pair<double, double>> places;
    for (gw::Image* i : t.images())
        places.emplace_back(i->x(), i->scaleX());
    size_t trail = t.trail().size();
    // A move of 2 units, under the spacing of 4.
    floatAt(t, t.lastPoint().x + SPACING * 0.5, t.lastPoint().y);
    EXPECT_EQ(t.trail().size(), trail);
    for (int i = 0; i < 30; ++i) {
        // Compared exactly, without a tolerance: an untouched image keeps the very same numbers.
        EXPECT_EQ(t.images()[i]->x(), places[i].first);
        EXPECT_EQ(t.images()[i]->scaleX(), places[i].second);
    }
}

TEST_F(GhostTailTest, TheProfilesShapeTheTailFromTheFullStartThickness) {
    const double start = 20 * 0.9;
    GhostTail bottom = tail(GhostTail::THICK_BODY_BOTTOM);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(bottom.profileThickness(i), start, 1e-9) << i;
    // Index 5 has r = 45 / 50 = 0.9 and takes r itself. Index 8 has r = 0.84 and takes half of it,
    // 0.42, as do the later indexes in the table below.
    EXPECT_NEAR(bottom.profileThickness(5), start * 0.9, 1e-9);
    EXPECT_NEAR(bottom.profileThickness(8), start * 0.42, 1e-9);
    GhostTail flat = tail(GhostTail::THICK_FLAT);
    for (int i = 0; i < 29; ++i)
        EXPECT_DOUBLE_EQ(flat.profileThickness(i), start);
    // Whatever its shape further down, a profile starts at the full 18, so the tail joins the
    // ghost at the same width.
    for (int profile = 1; profile <= 6; ++profile)
        EXPECT_NEAR(tail(profile).profileThickness(0), start, 1e-9) << profile;

    // The factor of the start thickness at index i, r = (50 - i) / 50, in each branch of each profile.
    struct Row {
        int profile;
        double g[5];
    };
    const int index[5] = {3, 7, 12, 16, 28};
    const Row rows[] = {
        {GhostTail::THICK_NORMAL, {0.94, 0.86, 0.76, 0.68, 0.44}},
        {GhostTail::THICK_BODY_BOTTOM, {1, 0.594915, 0.38, 0.34, 0.22}},
        {GhostTail::THICK_BODY_MIDDLE, {1.12, 1.28, 0.729268, 0.34, 0.22}},
        {GhostTail::THICK_BODY_TOP, {1.06, 0.899301, 0.675610, 0.524138, 0.201476}},
        {GhostTail::THICK_POINT, {0.922712, 0.821955, 0.699935, 0.605706, 0.343945}},
        {GhostTail::THICK_FLAT, {1, 1, 1, 1, 1}},
    };
    for (const Row& row : rows)
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(tail(row.profile).profileThickness(index[k]) / start, row.g[k], 1e-6)
                << "profile " << row.profile << " index " << index[k];
}

// With a drawn width of 1.5 × 18 = 27, an image lands 20 - 13.5 = 6.5 to the right of its point.
// The lean lifts image 10 by 20, so it lies 33.5 above its point.
TEST_F(GhostTailTest, AtFullSpeedEachImageStandsOnItsPointByItsThicknessAndLean) {
    tailAtlas(30);
    // Offset (3, 4), lean 2, the flat profile: every image has the start thickness 18.
    GhostTail t(Vector2D(3, 4), 20, 2, 0.3, 0.5, 2, GhostTail::THICK_FLAT);
    t.setAtlasName("ghosts");
    // Flying right the ghost is turned (0, -1): the offset turns to (4, -3).
    Vector2D home(0, 0), up(0, -1);
    t.groupTail(home, up);
    EXPECT_TRUE(t.lastPoint().equalsNum(4, -3));
    // 400 units of flight are 100 spacings, more than enough to fill all 30 points.
    for (int i = 1; i <= 40; ++i) {
        Vector2D p(i * 10, 0), r(0, -1), v(20, 0);
        t.recordPositionFloat(p, r, v);
    }
    // At speed 20 nothing swells or wiggles: image i stands at its point, moved by the velocity, i × the lean
    // and back by half its drawn width, 1.5 × 18.
    ASSERT_EQ(t.trail().size(), 30u);
    for (int i = 1; i < 30; ++i) {
        SCOPED_TRACE(i);
        const gw::Image& image = *t.images()[i];
        const Vector2D& p = t.trail()[i];
        ASSERT_TRUE(image.visible());
        EXPECT_NEAR(image.scaleX(), 1.5 * 18 / 86, 1e-12);
        EXPECT_NEAR(image.x(), p.x + 20 - 1.5 * 18 * 0.5, 1e-9);
        EXPECT_NEAR(image.y(), p.y - 2 * i - 1.5 * 18 * 0.5, 1e-9);
    }
}

TEST_F(GhostTailTest, ThirtySuckStepsHideTheWholeTailAndAFurtherOneChangesNothing) {
    tailAtlas(30);
    GhostTail t = tail();
    t.setAtlasName("ghosts");
    for (int i = 0; i < 40; ++i)
        floatAt(t, i * 10, 0);
    // Makes sure the tail was on show, so that the zero after the suck steps means something.
    EXPECT_GT(shown(t), 20);
    Vector2D p(400, 0), r(0, -1), v(0, 0);
    for (int i = 0; i < 30; ++i) {
        // Fresh copies give every step the same input, even if the call changes its arguments.
        Vector2D pp = p, rr = r, vv = v;
        t.recordPositionSuckIn(pp, rr, vv);
    }
    EXPECT_EQ(t.suckCount, 30);
    EXPECT_EQ(shown(t), 0);
    Vector2D pp = p, rr = r, vv = v;
    // The count stops at 30, the number of images, so it can't run past the end of the tail.
    t.recordPositionSuckIn(pp, rr, vv);
    EXPECT_EQ(t.suckCount, 30);
    EXPECT_EQ(shown(t), 0);
}

TEST_F(GhostTailTest, AGroupedTailHidesUntilTheGhostMovesAStep) {
    tailAtlas(30);
    GhostTail t = tail();
    t.setAtlasName("ghosts");
    for (int i = 0; i < 40; ++i)
        floatAt(t, i * 10, 0);
    Vector2D p(1000, 1000), r(0, -1);
    // Grouping gathers the trail at the ghost. The next two steps, of 0 and 2 units, stay under
    // the spacing and leave it hidden; 12 units then make room for three points.
    t.groupTail(p, r);
    floatAt(t, 1000, 1000);
    floatAt(t, 1000 + SPACING * 0.5, 1000);
    EXPECT_EQ(shown(t), 0);
    floatAt(t, 1000 + SPACING * 3, 1000);
    EXPECT_GT(shown(t), 0);
}
