/*
 * Checks how a clip turns a frame number into children, poses, filters and labels. A clip is
 * written through the placement that add returns, whose calls chain, and gotoAndStop then applies
 * a frame by choosing the children and setting their matrix, alpha and filters. The tests keep
 * their own pointers to the objects they add, so they can read the results from those objects and
 * compare identity by address. Frames count from 1, children from 0.
 */
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace gw::vector;

namespace {

std::shared_ptr<Shape> square(double size = 10) {
    auto s = shape();
    s->rect(0, 0, size, size).fill(0xff0000);
    return s;
}

} // namespace

TEST(Timeline, ChildrenFollowTheirFrameSpansInDepthOrderAndKeepTheirIdentity) {
    auto c = clip(4);
    auto back = square(), mid = square(), front = square();
    c->add(back, "back");
    // The span includes both ends. Without a second number it runs to the last frame, and without
    // a frames call the child is shown on the whole timeline.
    c->add(mid, "mid").frames(2, 3);
    c->add(front, "front").frames(3);

    struct Case {
        int frame;
        // Expected children from back to front; the position in the list is the depth.
        std::vector<DisplayObject*> shown;
    };
    for (const Case& k :
         {Case{1, {back.get()}}, Case{2, {back.get(), mid.get()}},
          Case{3, {back.get(), mid.get(), front.get()}}, Case{4, {back.get(), front.get()}}}) {
        c->gotoAndStop(k.frame);
        ASSERT_EQ(c->numChildren(), int(k.shown.size())) << "frame " << k.frame;
        for (int i = 0; i < c->numChildren(); ++i) {
            EXPECT_EQ(c->childAt(i), k.shown[i]) << "frame " << k.frame << " depth " << i;
            EXPECT_EQ(c->childAt(i)->parent(), c.get());
        }
    }
    // The checks from here on rely on the loop having ended on frame 4, where only back and front
    // are shown, so index 2 is already past the end.
    EXPECT_EQ(mid->parent(), nullptr) << "off its frames a child has no parent";
    EXPECT_EQ(c->childByName("front"), front.get());
    EXPECT_EQ(c->childByName("mid"), nullptr);
    EXPECT_EQ(c->childAt(2), nullptr);
    EXPECT_EQ(c->childAt(-1), nullptr);
}

TEST(Timeline, GotoClampsAndLabelsNameTheirFrames) {
    auto c = clip(7);
    c->addLabel(3, "open");
    c->addLabel(7, "open");
    c->addLabel(5, "shut");

    // Numbers outside the timeline go to the nearest end: 99 becomes 7 and 0 becomes 1.
    c->gotoAndStop(99);
    EXPECT_EQ(c->currentFrame(), 7);
    ASSERT_NE(c->currentFrameLabel(), nullptr);
    EXPECT_EQ(*c->currentFrameLabel(), "open");
    c->gotoAndStop(0);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(c->currentFrameLabel(), nullptr);

    EXPECT_TRUE(c->gotoAndStop("open"));
    EXPECT_EQ(c->currentFrame(), 3) << "a label repeated on later frames names its first one";
    // A failed jump must leave the clip on the frame it was on.
    EXPECT_FALSE(c->gotoAndStop("missing"));
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(c->frameOfLabel("shut"), 5);

    // A label past the end stretches the timeline from 7 to 12 frames, and a later request for
    // fewer frames cannot cut below the last label.
    c->addLabel(12, "late");
    EXPECT_EQ(c->totalFrames(), 12);
    c->setTotalFrames(2);
    EXPECT_EQ(c->totalFrames(), 12) << "a label keeps its frame";
}

TEST(Timeline, KeysHoldAndTweensMoveBetweenThem) {
    auto c = clip(11);
    auto s = square();
    // Calls before keyAt describe the first frame, and those after keyAt or tweenTo describe that
    // key. Frames 1 to 4 therefore hold the first pose, frame 5 jumps to the second, and frames 5
    // to 9 move towards the third.
    c->add(s).at(10, 20).keyAt(5).at(50, 20).alpha(0.5).tweenTo(9).at(90, 60).rotate(90).alpha(1);

    struct Case {
        int frame;
        double x, y, rotation, alpha;
    };
    // Frame 7 is halfway from 5 to 9: x is 50 + 40 / 2 = 70, the angle 45 and alpha 0.75. Frame 11
    // lies beyond the last key and keeps its pose.
    for (const Case& k : {Case{1, 10, 20, 0, 1}, Case{4, 10, 20, 0, 1}, Case{5, 50, 20, 0, 0.5},
                          Case{7, 70, 40, 45, 0.75}, Case{9, 90, 60, 90, 1}, Case{11, 90, 60, 90, 1}}) {
        c->gotoAndStop(k.frame);
        // Comparing a and b shows that the angle itself is interpolated: cos 45 is about 0.707,
        // whereas blending the matrices of 0 and 90 degrees would give 0.5.
        Matrix want = Matrix::fromPose(k.x, k.y, 1, 1, k.rotation);
        const Matrix& m = s->matrix();
        EXPECT_NEAR(m.tx, want.tx, 1e-9) << "frame " << k.frame;
        EXPECT_NEAR(m.ty, want.ty, 1e-9) << "frame " << k.frame;
        EXPECT_NEAR(m.a, want.a, 1e-9) << "frame " << k.frame;
        EXPECT_NEAR(m.b, want.b, 1e-9) << "frame " << k.frame;
        EXPECT_NEAR(s->alpha(), k.alpha, 1e-9) << "frame " << k.frame;
    }
}

TEST(Timeline, EasedTweenAndFiltersPerKey) {
    auto c = clip(3);
    auto s = square();
    // clearFilters before the second glow leaves a single filter on the target key, which pairs
    // with the one on the first key.
    c->add(s).glow(0x00ffff, 4).tweenTo(3, Ease::QuadIn).clearFilters().glow(0x00ffff, 12).scale(3);
    c->gotoAndStop(2);
    // Half the time squared is 0.25, so the scale is 1 + 2 x 0.25 = 1.5 and the blur 4 + 8 x 0.25
    // = 6.
    EXPECT_NEAR(s->matrix().a, 1.5, 1e-9) << "a quadratic ease-in is a quarter of the way at half time";
    ASSERT_EQ(s->filters().size(), 1u);
    EXPECT_NEAR(s->filters()[0].blurX, 6, 1e-9);
    c->gotoAndStop(3);
    EXPECT_NEAR(s->filters()[0].blurX, 12, 1e-9);
}

TEST(Timeline, NestedClipsKeepTheirOwnFrame) {
    auto inner = clip(5);
    auto outer = clip(3);
    outer->add(inner, "inner").at(5, 5);
    inner->gotoAndStop(4);
    // Applying a frame of the outer clip sets the inner one's pose but must not rewind it.
    outer->gotoAndStop(3);
    EXPECT_EQ(inner->currentFrame(), 4);
    EXPECT_EQ(outer->childByName("inner"), inner.get());
    EXPECT_EQ(inner->kind(), ObjectKind::MovieClip);
    EXPECT_EQ(outer->childAt(0)->parent(), outer.get());
}

TEST(Timeline, MistakesInWritingAClipThrow) {
    auto c = clip(2);
    auto s = square();
    c->add(s);
    EXPECT_THROW(c->add(s), std::logic_error) << "one object, one place";
    EXPECT_THROW(c->add(nullptr), std::logic_error);
    // The span would end before it starts.
    EXPECT_THROW(c->placement(*s).frames(2, 1), std::logic_error);
    auto other = clip();
    c->add(other);
    // c already holds other, so this add would close a loop.
    EXPECT_THROW(other->add(c), std::logic_error) << "a clip cannot end up inside itself";

    auto sp = sprite();
    // Adding to a sprite reports a refusal by its return value, where writing a timeline throws.
    EXPECT_FALSE(sp->addChild(s)) << "held by the timeline already";
    EXPECT_TRUE(sp->addChild(square()));
    EXPECT_FALSE(sp->addChild(sp));
}

TEST(Timeline, CloneCopiesFramesLabelsAndNamesWithNewObjects) {
    auto inner = clip(2);
    inner->add(square(), "dot").frames(2).at(3, 4);
    auto c = clip(3);
    c->add(inner, "inner").keyAt(3).at(30, 0);
    c->addLabel(2, "two");
    c->setName("root");

    auto copy = std::static_pointer_cast<MovieClip>(c->clone());
    EXPECT_EQ(copy->name(), "root");
    EXPECT_EQ(copy->totalFrames(), 3);
    EXPECT_EQ(copy->frameOfLabel("two"), 2);
    // The key on frame 3 has to be applied first, as it gives the inner copy the x of 30 checked
    // below.
    copy->gotoAndStop(3);
    auto* ci = static_cast<MovieClip*>(copy->childByName("inner"));
    ASSERT_NE(ci, nullptr);
    EXPECT_NE(ci, inner.get());
    EXPECT_EQ(ci->matrix().tx, 30);
    // The dot is shown on frame 2 only, so the inner copy must be moved there before it can be
    // found by name.
    ci->gotoAndStop(2);
    ASSERT_NE(ci->childByName("dot"), nullptr);
    EXPECT_EQ(ci->childByName("dot")->matrix().tx, 3);
    EXPECT_EQ(c->currentFrame(), 1) << "the original is untouched";
}

TEST(Timeline, KindsAndText) {
    auto t = text("Boo", 20);
    auto s = sprite();
    auto b = bitmap(*Surface::create(2, 2));
    auto sh = square();
    struct Case {
        DisplayObject* o;
        ObjectKind kind;
    };
    for (const Case& k : {Case{t.get(), ObjectKind::StaticText}, Case{s.get(), ObjectKind::Sprite},
                          Case{b.get(), ObjectKind::Bitmap}, Case{sh.get(), ObjectKind::Shape}})
        EXPECT_EQ(k.o->kind(), k.kind);
    EXPECT_EQ(t->text(), "Boo");
}
