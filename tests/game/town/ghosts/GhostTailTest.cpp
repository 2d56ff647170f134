#include "game/town/GhostFixture.h"

#include "platform/display/Quad.h"

namespace {

class GhostTailTest : public GhostTest {
protected:
    static constexpr double SPACING = 1.5 * 2 * 40 / 30; // tail scale × dTail × 40 / 30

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
    t.setAtlasName("ghosts");
    EXPECT_EQ(t.graphic->numChildren(), 30);
}

TEST_F(GhostTailTest, AnAtlasWithoutTailImagesGivesATailThatDrawsNothing) {
    GhostTail t = tail();
    t.setAtlasName("nothing");
    for (int i = 0; i < 40; ++i)
        floatAt(t, i * 10, 0);
    EXPECT_TRUE(t.images().empty());
    EXPECT_EQ(t.graphic->numChildren(), 0);
}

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
    floatAt(t, t.lastPoint().x + SPACING * 0.5, t.lastPoint().y);
    EXPECT_EQ(t.trail().size(), trail);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(t.images()[i]->x(), places[i].first);
        EXPECT_EQ(t.images()[i]->scaleX(), places[i].second);
    }
}

TEST_F(GhostTailTest, TheProfilesShapeTheTailFromTheFullStartThickness) {
    const double start = 20 * 0.9;
    GhostTail bottom = tail(GhostTail::THICK_BODY_BOTTOM);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(bottom.profileThickness(i), start, 1e-9) << i;
    EXPECT_NEAR(bottom.profileThickness(5), start * 0.9, 1e-9);
    EXPECT_NEAR(bottom.profileThickness(8), start * 0.42, 1e-9);
    GhostTail flat = tail(GhostTail::THICK_FLAT);
    for (int i = 0; i < 29; ++i)
        EXPECT_DOUBLE_EQ(flat.profileThickness(i), start);
    for (int profile = 1; profile <= 6; ++profile)
        EXPECT_NEAR(tail(profile).profileThickness(0), start, 1e-9) << profile;
}

TEST_F(GhostTailTest, ThirtySuckStepsHideTheWholeTailAndAFurtherOneChangesNothing) {
    tailAtlas(30);
    GhostTail t = tail();
    t.setAtlasName("ghosts");
    for (int i = 0; i < 40; ++i)
        floatAt(t, i * 10, 0);
    EXPECT_GT(shown(t), 20);
    Vector2D p(400, 0), r(0, -1), v(0, 0);
    for (int i = 0; i < 30; ++i) {
        Vector2D pp = p, rr = r, vv = v;
        t.recordPositionSuckIn(pp, rr, vv);
    }
    EXPECT_EQ(t.suckCount, 30);
    EXPECT_EQ(shown(t), 0);
    Vector2D pp = p, rr = r, vv = v;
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
    t.groupTail(p, r);
    floatAt(t, 1000, 1000);
    floatAt(t, 1000 + SPACING * 0.5, 1000);
    EXPECT_EQ(shown(t), 0);
    floatAt(t, 1000 + SPACING * 3, 1000);
    EXPECT_GT(shown(t), 0);
}
