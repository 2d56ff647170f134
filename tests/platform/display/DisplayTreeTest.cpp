/*
 * Checks the display tree without a GPU: child order and ownership, placement, hit testing, masks,
 * and the vertices that quads and batches produce. A container shows children it does not own when
 * they come through addChild, and owns those handed over through adopt; ownership then follows a
 * child to its next parent. Bounds and hit tests work through the chain of parent transforms, so
 * the expected numbers are worked out by hand from pivot, scale and position.
 */
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace gw;

namespace {
// Makes destruction visible by counting into an int owned by the test, which therefore has to
// outlive the object.
struct Tracked : Quad {
    explicit Tracked(int* deaths) : Quad(10, 10), deaths(deaths) {}
    ~Tracked() override { ++*deaths; }
    int* deaths;
};

std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto* child : c.children())
        out.push_back(child->name());
    return out;
}

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}
} // namespace

TEST(DisplayTree, AddingMovesChildrenAndKeepsOrder) {
    Sprite s;
    Quad a, b, c;
    a.setName("a"), b.setName("b"), c.setName("c");
    s.addChild(&a);
    s.addChild(&b);
    s.addChildAt(&c, 0);
    EXPECT_EQ(names(s), (std::vector<std::string>{"c", "a", "b"}));
    // Adding a present child takes it out before inserting it, so c, a, b becomes a, b, c without
    // a duplicate.
    s.addChild(&c); // already here: moves to the top
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "b", "c"}));
    s.addChildAt(&b, 99); // clamped
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(s.getChildByName("c"), &c);
    EXPECT_EQ(s.getChildByName("nobody"), nullptr);
    EXPECT_EQ(s.getChildAt(2), &b);
    EXPECT_EQ(s.getChildAt(3), nullptr);
    EXPECT_EQ(s.getChildIndex(&a), 0);

    Sprite other;
    other.addChild(&a); // leaves its old parent
    EXPECT_EQ(s.numChildren(), 2);
    EXPECT_EQ(a.parent(), &other);
    s.removeChild(&a); // not a child here: nothing
    EXPECT_EQ(a.parent(), &other);
}

TEST(DisplayTree, ContainerCannotGoInsideItself) {
    Sprite outer, inner;
    outer.addChild(&inner);
    // Accepting an ancestor as a child would close a loop in the parent chain, so the call changes
    // nothing, just as when a container is added to itself.
    inner.addChild(&outer);
    outer.addChild(&outer);
    EXPECT_EQ(outer.parent(), nullptr);
    EXPECT_EQ(inner.numChildren(), 0);
}

TEST(DisplayTree, AdoptedChildrenLiveAsLongAsTheirContainer) {
    int deaths = 0;
    {
        Sprite s;
        auto* t = s.adopt(std::make_unique<Tracked>(&deaths));
        s.adopt(std::make_unique<Tracked>(&deaths));
        Sprite other;
        other.addChild(t); // ownership moves along
        EXPECT_EQ(deaths, 0);
        // The container that now owns the object destroys it on removal, so t dangles from here
        // on. The second object still belongs to s and dies with it, which brings the count to 2.
        other.removeChild(t);
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);

    // A shown (not adopted) child outlives the container and can be destroyed first.
    auto q = std::make_unique<Quad>();
    {
        Sprite s;
        s.addChild(q.get());
        auto shortLived = std::make_unique<Quad>();
        s.addChild(shortLived.get());
        // A child destroyed while shown takes itself off its parent's list; otherwise s would hold
        // a dangling pointer when it is destroyed itself.
        shortLived.reset();
        EXPECT_EQ(s.numChildren(), 1);
    }
    EXPECT_EQ(q->parent(), nullptr);
}

TEST(DisplayTree, PlacementWithPivotScaleAndClockwiseRotation) {
    Sprite root;
    Quad* q = root.adopt(std::make_unique<Quad>(10, 20));
    q->setPivot(5, 10);
    // The pivot (5, 10) is the local point that lands on the position, so the left edge is 100 - 5
    // = 95 and the top is 50 - 10 = 40.
    q->setPosition(100, 50);
    expectRect(q->getBounds(&root), 95, 40, 10, 20);
    q->setRotation(std::numbers::pi / 2); // clockwise on screen: the quad lies on its side
    expectRect(q->getBounds(&root), 90, 45, 20, 10);
    Point right = q->localToGlobal({10, 10}); // the pivot's right-hand neighbour turns downward
    EXPECT_NEAR(right.x, 100, 1e-9);
    EXPECT_NEAR(right.y, 55, 1e-9);
    q->setRotation(0);
    q->setScaleX(2);
    expectRect(q->getBounds(&root), 90, 40, 20, 20);
    EXPECT_NEAR(q->width(), 20, 1e-9);
    // Setting the width changes the scale, not the quad's own size: 10 wide, it needs a scale of
    // 0.5 to measure 5.
    q->setWidth(5);
    EXPECT_NEAR(q->scaleX(), 0.5, 1e-9);

    Sprite nested;
    nested.setPosition(7, 3);
    root.addChild(&nested);
    Quad* inside = nested.adopt(std::make_unique<Quad>(1, 1));
    expectRect(inside->getBounds(nullptr), 7, 3, 1, 1);
    // The space of a sibling is reached through the common parent: subtract q's position, divide
    // by its scale, add its pivot. That gives x = -181 and y = -37, and the width doubles because
    // q is drawn at half width.
    expectRect(inside->getBounds(q), (7 - 100) / 0.5 + 5, (3 - 50) + 10, 2, 1);
    Point back = inside->globalToLocal(inside->localToGlobal({0.25, 0.75}));
    EXPECT_NEAR(back.x, 0.25, 1e-9);
    EXPECT_NEAR(back.y, 0.75, 1e-9);
    // The union of the nested quad at (7, 3) and q, which spans x 97.5 to 102.5 and y 40 to 60:
    // 102.5 - 7 = 95.5 and 60 - 3 = 57.
    expectRect(root.getBounds(&root), 7, 3, 95.5, 57);
}

TEST(DisplayTree, HitTestFindsTheTopmostTouchableObject) {
    Sprite root;
    Quad* back = root.adopt(std::make_unique<Quad>(100, 100));
    Sprite* group = root.adopt(std::make_unique<Sprite>());
    group->setPosition(50, 50);
    Quad* front = group->adopt(std::make_unique<Quad>(10, 10));
    EXPECT_EQ(root.hitTest({55, 55}), front);
    EXPECT_EQ(root.hitTest({5, 5}), back);
    EXPECT_EQ(root.hitTest({150, 5}), nullptr);
    front->setTouchable(false);
    EXPECT_EQ(root.hitTest({55, 55}), back);
    front->setTouchable(true);
    group->setVisible(false);
    EXPECT_EQ(root.hitTest({55, 55}), back);
    group->setVisible(true);

    Quad mask(3, 3); // in the masked object's own space
    // With front's origin at (50, 50) the mask covers 50 to 53 on both axes, so (58, 58) is on the
    // quad but outside its mask, and the hit falls through to back.
    front->setMask(&mask);
    EXPECT_EQ(root.hitTest({51, 51}), front);
    EXPECT_EQ(root.hitTest({58, 58}), back);
}

TEST(DisplayTree, MaskForgetsWhatItMasksWhenEitherGoes) {
    Quad a, b;
    {
        Quad mask;
        a.setMask(&mask);
        b.setMask(&mask); // a mask masks one object
        EXPECT_EQ(a.mask(), nullptr);
        EXPECT_EQ(b.mask(), &mask);
    }
    EXPECT_EQ(b.mask(), nullptr);
}

TEST(DisplayTree, MeshBatchRunsFollowTextureAndBlend) {
    auto ta = ConcreteTexture::fromColor(4, 4, 0xFF0000FF), tb = ConcreteTexture::fromColor(4, 4, 0x00FF00FF);
    auto subA1 = std::make_shared<SubTexture>(ta, Rectangle{0, 0, 2, 2});
    auto subA2 = std::make_shared<SubTexture>(ta, Rectangle{2, 2, 2, 2});
    Image a1(subA1), a2(subA2), b(tb);
    MeshBatch batch;
    // Runs follow the order of adding: a1 and a2 share root ta, b switches to tb, a1 switches
    // back, and the Add blend starts a fourth. Equal textures further apart are not joined, since
    // that would change what is drawn on top.
    batch.addQuad(a1);
    batch.addQuad(a2); // same root: same run
    batch.addQuad(b);
    batch.addQuad(a1);
    batch.addQuad(a1, nullptr, 1, BlendMode::Add);
    EXPECT_EQ(batch.numQuads(), 5u);
    EXPECT_EQ(batch.numRuns(), 4u);
    // Sub-texture coordinates land on the root.
    EXPECT_FLOAT_EQ(batch.vertices()[4].u, 0.5f);
    // Vertex 7 is the last corner of the second quad, whose region ends at 4 of the root's 4
    // pixels; vertex 4, its first corner, starts at 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(batch.vertices()[7].v, 1.0f);

    MeshBatch outer;
    Matrix shift{1, 0, 0, 1, 10, 0};
    outer.addMesh(batch, &shift, 0.5);
    EXPECT_EQ(outer.numQuads(), 5u);
    EXPECT_FLOAT_EQ(outer.vertices()[0].x, 10.f);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(outer.vertices()[0].a, 128);
    expectRect(outer.getBounds(&outer), 10, 0, 4, 4);
    batch.clear();
    EXPECT_EQ(batch.numQuads(), 0u);
    EXPECT_EQ(batch.numRuns(), 0u);
    EXPECT_FALSE(ta->uploaded()); // nothing here touched the GPU
}

TEST(DisplayTree, QuadCornersTakeColourAlphaAndTextureCoordinates) {
    Quad q(4, 2, 0x112233);
    q.setVertexColor(3, 0xFF0000);
    q.setVertexAlpha(3, 0.5);
    q.setTexCoords(1, 0.4, 0);
    BatchVertex v[4];
    q.writeVertices(Matrix(), 1, v);
    EXPECT_EQ(v[0].r, 0x11);
    EXPECT_EQ(v[3].r, 128); // premultiplied
    EXPECT_EQ(v[3].a, 128);
    EXPECT_FLOAT_EQ(v[1].u, 0.4f);
    EXPECT_FLOAT_EQ(v[3].x, 4.f);
    EXPECT_FLOAT_EQ(v[3].y, 2.f);
}
