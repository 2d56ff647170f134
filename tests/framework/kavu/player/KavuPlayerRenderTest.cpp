/*
 * Checks what KavuPlayer draws by building small clips in code, rendering them and reading the
 * vertices back from the player's batch. Most tests share boxClip(), so its numbers recur in their
 * expected corners. An update advances playback and a render then refills the batch if there is
 * something new to draw, so a test that needs another drawing makes a change first or turns
 * onlyRenderWhenDirty off. At the end, playChangingClip() plays changingClip() twice, with and
 * without a full rebuild in every update, and the two recordings are compared frame by frame.
 */
#include "framework/kavu/KavuTestAtlas.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class KavuPlayerRenderTest : public ::testing::Test {
protected:
    // The controller is reached through static calls, so what one test leaves in it could reach
    // the next; resetting on both sides covers other suites in the same process too.
    void SetUp() override { KavuPlayerController::reset(); }
    void TearDown() override { KavuPlayerController::reset(); }

    // The top-left and bottom-right corners of quad q of the batch.
    static gw::Point topLeft(const KavuPlayer& p, size_t q) {
        const auto& v = p.graphic->vertices()[q * 4];
        return {v.x, v.y};
    }
    // A quad takes four consecutive vertices, corner 0 at the top left and corner 3 at the bottom
    // right, so quad 1 owns vertices 4 to 7. Quad q must have been drawn, as the index goes
    // straight into the vertex list.
    static gw::Point bottomRight(const KavuPlayer& p, size_t q) {
        const auto& v = p.graphic->vertices()[q * 4 + 3];
        return {v.x, v.y};
    }
    // Corners 1 and 3 are the two on the right edge, which is where the quad override test looks
    // for its cut.
    static gw::Point uv(const KavuPlayer& p, size_t q, int corner) {
        const auto& v = p.graphic->vertices()[q * 4 + corner];
        return {v.u, v.v};
    }
    // Whether render drew: a render that draws refills the batch, one that does not leaves it alone.
    static bool draws(KavuPlayer& p, const gw::Matrix* transform = nullptr) {
        // Emptying the batch first makes any quad found afterwards the work of this render. The
        // answer means something only for a frame that has something to draw.
        p.graphic->clear();
        p.render(transform);
        return p.graphic->numQuads() > 0;
    }

    // A fixture member is built before the test body runs and destroyed after it, so the atlas
    // outlives the players that a body declares.
    KavuTestAtlas atlas;
};

// The root places the timeline "box" (scaled 2, at 100, 50) and above it the white bar "top". The box holds
// "box.pic", image 0 with its registration point at (4, 4), placed at (5, 0), and below it a non-referencable
// image 1.
std::shared_ptr<KavuClip> boxClip() {
    TestClip c;
    int box = c.timeline(3);
    // Elements added first are drawn first: this image is quad 0 in the tests, "box.pic" quad 1
    // and the bar quad 2.
    c.image(box, {1, 2, 3}, "box.instance1", 1, TestClip::translate(0, 30));
    c.image(box, {1, 2, 3}, "box.pic", 0, TestClip::translate(5, 0), 4, 4);
    int root = c.timeline(2);
    c.child(root, {1, 2}, "box", box, TestClip::scale(2, 2, 100, 50));
    // Stands in frame 1 only, so the root's frame 2 draws two quads instead of three.
    c.image(root, {1}, "top", 3);
    return c.build(root);
}

TEST_F(KavuPlayerRenderTest, ElementsArePlacedByTheirLayersAndRegistrationPoints) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    player.render();
    ASSERT_EQ(player.graphic->numQuads(), 3u);
    // Drawing order: the box's layers, then the bar above it.
    EXPECT_EQ(topLeft(player, 0), (gw::Point{100, 110})); // non-referencable: (0, 30) in the box
    EXPECT_EQ(topLeft(player, 1), (gw::Point{102, 42}));  // (5, 0) less the pivot, times 2, plus (100, 50)
    // Image 0 is 8 by 8 and drawn at twice that size: 102 + 16 and 42 + 16.
    EXPECT_EQ(bottomRight(player, 1), (gw::Point{118, 58}));
    EXPECT_EQ(bottomRight(player, 2), (gw::Point{16, 8}));
    const gw::Matrix* pic = player.getStateMatrix("box.pic");
    ASSERT_NE(pic, nullptr);
    // 100 + 5 * 2; with the registration point taken off it would be 102.
    EXPECT_EQ(pic->tx, 110) << "the recorded placement is before the registration offset";
    EXPECT_EQ(pic->a, 2);
    EXPECT_EQ(player.getStateMatrix("box")->tx, 100) << "a timeline records its own placement";
    EXPECT_EQ(player.getStateMatrix("nope"), nullptr);
    EXPECT_EQ(player.getStateMatrix("box.instance1"), nullptr);
}

// The box scales by 2, so an override of 10 moves the picture by 20 when it acts inside the box
// and by 10 when it acts in the player's space. Without overrides the picture is at x 102 with a
// recorded tx of 110. The first row gives 122 and 130; the second gives 112 but still 110, because
// an image's own override is not part of its recorded placement.
TEST_F(KavuPlayerRenderTest, OverridesActInTheirOwnSpaces) {
    struct Row {
        const char* what;
        std::function<void(KavuPlayer&)> change;
        gw::Point picTopLeft;
        double recordedTx;
    };
    const std::vector<Row> rows = {
        {"a timeline's override acts in its own space",
         [](KavuPlayer& p) { p.setTransform(TestClip::translate(10, 0), "box"); },
         {122, 42},
         130},
        {"an image's override acts in the player's space",
         [](KavuPlayer& p) { p.setTransform(TestClip::translate(10, 0), "box.pic"); },
         {112, 42},
         110},
        {"the render transform places everything", [](KavuPlayer&) {}, {1102, 42}, 1110},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh player for each row keeps the overrides from adding up.
        KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
        row.change(player);
        gw::Matrix shift = TestClip::translate(1000, 0);
        // Only the last row records a tx above 1000, so the expected value doubles as the switch
        // that passes the render transform. A new row with a value that large would get the shift
        // as well.
        player.render(row.recordedTx > 1000 ? &shift : nullptr);
        EXPECT_EQ(topLeft(player, 1), row.picTopLeft);
        EXPECT_EQ(player.getStateMatrix("box.pic")->tx, row.recordedTx);
    }
}

TEST_F(KavuPlayerRenderTest, TheCallerMayReuseItsOverrideMatrix) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    gw::Matrix m = TestClip::translate(10, 0);
    player.setTransform(m, "box.pic");
    // setTransform must have copied the matrix by now: a kept reference would put the picture at
    // 102 + 500 instead of 102 + 10.
    m.tx = 500;
    player.render();
    EXPECT_EQ(topLeft(player, 1).x, 112);
}

TEST_F(KavuPlayerRenderTest, HiddenElementsAndDrawInterrupts) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    player.render();
    std::vector<std::string> calls;
    player.setDrawInterrupt(
        [&] {
            calls.push_back("box");
            gw::Quad marker(1, 1);
            player.graphic->addQuad(marker, nullptr);
        },
        "box");
    player.setDrawInterrupt([&] { calls.push_back("pic"); }, "box.pic");
    player.setDrawInterrupt([&] { calls.push_back("never"); }, "box.instance1"); // not addressable

    // The box is on frame 1 already; the goto is there to give the next render a change to draw.
    player.gotoAndPlay(1, "box", true);
    player.render();
    // An image's interrupt runs after the image and a timeline's after all that it contains, hence
    // "pic" before "box".
    EXPECT_EQ(calls, (std::vector<std::string>{"pic", "box"}));
    // "box.instance1", "box.pic", the marker and the bar. The marker is added while the batch is
    // being refilled, so it takes its place in the drawing order.
    ASSERT_EQ(player.graphic->numQuads(), 4u);
    EXPECT_EQ(bottomRight(player, 2), (gw::Point{1, 1}))
        << "the interrupt's mesh lies between the box and the bar";

    calls.clear();
    player.setVisible(false, "box.pic");
    player.render();
    EXPECT_EQ(calls, (std::vector<std::string>{"pic", "box"})) << "a hidden image still calls its interrupt";
    // Only the picture's own quad drops out; "box.instance1", the marker and the bar remain.
    EXPECT_EQ(player.graphic->numQuads(), 3u);

    calls.clear();
    player.setTransform(TestClip::translate(7, 0), "box");
    player.setVisible(false, "box");
    // Still 110 from the render before. If the hidden box were walked, its override of 7 would
    // turn this into 100 + 7 * 2 + 5 * 2 = 124.
    double recorded = player.getStateMatrix("box.pic")->tx;
    player.render();
    EXPECT_TRUE(calls.empty()) << "nothing of a hidden timeline runs";
    EXPECT_EQ(player.graphic->numQuads(), 1u);
    EXPECT_EQ(player.getStateMatrix("box.pic")->tx, recorded);
    // 34 ms is just over one frame at 30 frames per second, so the box steps once.
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame("box"), 2) << "hiding stops nothing";

    // Out of the tree and back: a fresh state, drawn again; the interrupt stays registered.
    player.gotoAndStop(0);
    // Frame 0 of the root holds no elements, so the updates sweep the states of "box" and
    // "box.pic", and both hidden flags go with them.
    player.update(0);
    player.update(0);
    player.gotoAndStop(1);
    calls.clear();
    player.render();
    EXPECT_EQ(player.graphic->numQuads(), 4u);
    EXPECT_EQ(calls, (std::vector<std::string>{"pic", "box"}));
    // A null callback removes the interrupt. One registered for a path that the clip does not have
    // is accepted and just not called.
    player.setDrawInterrupt(nullptr, "box");
    player.setDrawInterrupt([&] { calls.push_back("never"); }, "nope");
    calls.clear();
    // The box is still there in the root's frame 2, so only the removed interrupt can keep "box"
    // out of the calls.
    player.gotoAndStop(2);
    player.render();
    EXPECT_EQ(calls, (std::vector<std::string>{"pic"}));
}

// The bar is 16 wide at x 20, and its picture takes 0.25 of the texture's width. Moving the right
// corners to 0.4 puts their u at 0.375 + 0.4 * 0.25 = 0.475, and quadScaleX narrows the quad to
// 6.4, so it ends at x 26.4. Both players share the clip and the atlas; the plain one renders
// second, so an override that leaked into the shared picture would show there.
TEST_F(KavuPlayerRenderTest, QuadOverridesCutAndStretchOnlyTheirOwnDrawing) {
    TestClip c;
    int root = c.timeline(1);
    c.image(root, {1}, "bar", 3, TestClip::translate(20, 10));
    auto clip = c.build(root);
    KavuPlayer hud(clip, KavuTestAtlas::NAME, "i");
    KavuPlayer other(clip, KavuTestAtlas::NAME, "i");
    // The overrides are written straight into the state's fields, past the player's setters, so
    // the last render has no flagged change to go by and needs this setting.
    hud.onlyRenderWhenDirty = false;
    KavuPlayerImageState* bar = hud.getImageState("bar");
    ASSERT_NE(bar, nullptr);
    bar->quadMod = true;
    bar->quadCorner1 = gw::Point{0.4, 0};
    bar->quadCorner3 = gw::Point{0.4, 1};
    bar->quadScaleX = 0.4;
    hud.render();
    other.render();

    EXPECT_EQ(topLeft(hud, 0), (gw::Point{20, 10})) << "the left edge stays in place";
    EXPECT_FLOAT_EQ(static_cast<float>(bottomRight(hud, 0).x), 20 + 16 * 0.4f);
    // The bar's picture spans u 0.375 to 0.625 of the texture.
    EXPECT_FLOAT_EQ(uv(hud, 0, 1).x, 0.475f);
    EXPECT_FLOAT_EQ(uv(hud, 0, 3).x, 0.475f);
    EXPECT_FLOAT_EQ(uv(hud, 0, 0).x, 0.375f);
    EXPECT_FLOAT_EQ(uv(other, 0, 1).x, 0.625f);
    EXPECT_EQ(bottomRight(other, 0), (gw::Point{36, 18}));

    bar->quadScaleX = 0;
    // This flag alone switches the overrides off: both corners are still set to 0.4, yet the right
    // edge returns to 0.625.
    bar->quadMod = false;
    hud.render();
    EXPECT_FLOAT_EQ(uv(hud, 0, 1).x, 0.625f);
}

// The rows run in order on one player, each starting from what the row before left, so moving or
// adding one can change what later rows test. The flag set by a goto stands until the next update,
// which is why rows that need a quiet start call update(0) first.
TEST_F(KavuPlayerRenderTest, RenderDrawsOnlyAfterAChange) {
    KavuPlayer player(boxClip());
    EXPECT_FALSE(draws(player)) << "no image list";
    player.setImageList(KavuTestAtlas::NAME, "i");
    struct Row {
        const char* what;
        std::function<void(KavuPlayer&)> before;
        bool drawn;
    };
    // The root stays stopped on frame 2 after the first goto, but the box goes on playing. The
    // update of 40 ms steps the box, and that is enough to cause a drawing.
    const std::vector<Row> rows = {
        {"the first render after the image list was set", [](KavuPlayer&) {}, true},
        {"then nothing changed", [](KavuPlayer&) {}, false},
        {"an update that stepped nothing", [](KavuPlayer& p) { p.update(0); }, false},
        {"a goto", [](KavuPlayer& p) { p.gotoAndStop(2); }, true},
        {"a second render of the same frame", [](KavuPlayer&) {}, true},
        {"the next update clears the flag", [](KavuPlayer& p) { p.update(0); }, false},
        {"a goto that does not act", [](KavuPlayer& p) { p.gotoAndStop(2); }, false},
        {"setVisible", [](KavuPlayer& p) { p.setVisible(true, "box"); }, true},
        {"setTransform", [](KavuPlayer& p) { p.update(0), p.setTransform({}, "box"); }, true},
        {"setVisible without a state", [](KavuPlayer& p) { p.update(0), p.setVisible(false, "nope"); },
         false},
        {"an update that steps", [](KavuPlayer& p) { p.update(40); }, true},
        {"the image list set again",
         [](KavuPlayer& p) { p.update(0), p.setImageList(KavuTestAtlas::NAME, "i"); }, true},
        {"with onlyRenderWhenDirty off", [](KavuPlayer& p) { p.onlyRenderWhenDirty = false; }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.before(player);
        EXPECT_EQ(draws(player), row.drawn);
    }
}

// An update drops the flag of a change that has been rendered. Here the change comes after the
// render, so its flag has to last through the next update, or the hidden bar would stay in the
// batch.
TEST_F(KavuPlayerRenderTest, AChangeAfterTheFramesRenderShowsAtTheNextRender) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    // With playback stopped no step can cause a drawing, so the new batch can only come from
    // setVisible.
    player.stopAll();
    player.update(0);
    player.render();
    // Between frames, say in a click callback.
    player.setVisible(false, "top");
    player.update(0); // the next frame: nothing steps
    player.render();
    EXPECT_EQ(player.graphic->numQuads(), 2u);
}

TEST_F(KavuPlayerRenderTest, WithoutAnImageListTheBatchKeepsItsContent) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    player.render();
    player.setImageList("", "i");
    player.gotoAndStop(2);
    player.render();
    // Frame 2 has no bar and would give 2 quads, so 3 shows that the batch still holds frame 1 in
    // spite of the goto.
    EXPECT_EQ(player.graphic->numQuads(), 3u);
    KavuPlayer unknown(boxClip(), "noSuchAtlas", "i");
    EXPECT_EQ(unknown.imageList(), nullptr);
    EXPECT_FALSE(draws(unknown));
}

TEST_F(KavuPlayerRenderTest, ImagesMissingFromTheListAreSkipped) {
    TestClip c;
    int root = c.timeline(1);
    c.image(root, {1}, "a", 0);
    // Image 9 is not in the atlas. The image after it must still be drawn, so render passes over
    // one element and does not end there.
    c.image(root, {1}, "b", 9);
    c.image(root, {1}, "c", 2);
    KavuPlayer player(c.build(root), KavuTestAtlas::NAME, "i");
    player.render();
    EXPECT_EQ(player.graphic->numQuads(), 2u);
}

TEST_F(KavuPlayerRenderTest, ADrawInterruptMayDestroyItsPlayer) {
    auto player = std::make_unique<KavuPlayer>(boxClip(), KavuTestAtlas::NAME, "i");
    // The player goes away while its own render() is still running, so render must not touch any
    // member after a callback without knowing that the player still exists. The null check below
    // also proves that the interrupt ran.
    player->setDrawInterrupt([&] { player.reset(); }, "box.pic");
    player->render();
    EXPECT_EQ(player, nullptr);
}

TEST_F(KavuPlayerRenderTest, ADrawInterruptMayDropTheImageList) {
    KavuPlayer player(boxClip(), KavuTestAtlas::NAME, "i");
    player.setDrawInterrupt([&] { player.setImageList("", ""); }, "box.pic");
    player.render();
    // An image is drawn before its interrupt is called, so "box.instance1" and "box.pic" are in
    // the batch, while the bar finds no list any more.
    EXPECT_EQ(player.graphic->numQuads(), 2u) << "what came before the interrupt, and nothing after it";
}

// A clip whose tree changes in every way a frame can change it: "slot" shows the 3-frame "blink" in the
// root's frames 1 and 2 and the 5-frame "other" in frame 3, "other" shows "slot.deep" in its frames 2 and 3
// only, and the white "bar" stands in every frame.
std::shared_ptr<KavuClip> changingClip() {
    TestClip c;
    int blink = c.timeline(3);
    c.image(blink, {1, 2}, "slot.pic", 0, TestClip::translate(2, 0));
    c.image(blink, {3}, "slot.instance2", 1);
    int deep = c.timeline(2);
    c.image(deep, {1}, "slot.deep.dot", 2);
    c.image(deep, {2}, "slot.deep.dot2", 0, TestClip::scale(0.5, 0.5));
    int other = c.timeline(5);
    c.child(other, {2, 3}, "slot.deep", deep, TestClip::translate(0, 8));
    // The same path as the picture in "blink", but another image: when the root goes from frame 2
    // to 3 the path stays addressable while what it stands for changes.
    c.image(other, {1, 2, 3, 4, 5}, "slot.pic", 1);
    c.label(other, "end", 5);
    int root = c.timeline(4);
    c.child(root, {1, 2}, "slot", blink, TestClip::translate(10, 0));
    c.child(root, {3}, "slot", other, TestClip::translate(20, 5));
    // Frame 4 holds nothing else, so "slot" and all below it leave the tree there.
    c.image(root, {1, 2, 3, 4}, "bar", 3);
    c.label(root, "third", 3);
    return c.build(root);
}

// Plays the clip through gotos (acting and not), listeners that go to frames, visibility, overrides of
// matrices and quads, playback settings and a disabled spell, and gives what each frame drew and what could
// be addressed after it.
std::vector<std::string> playChangingClip() {
    auto clip = changingClip();
    KavuPlayer player(clip, KavuTestAtlas::NAME, "i");
    std::vector<std::string> paths = clip->pathLibrary;
    // Keyed by the loop's frame number. An action runs after that frame's update and before its
    // render, so its effect is drawn at once and swept or stepped by the next update.
    std::map<int, std::function<void()>> actions = {
        {5, [&] { player.setVisible(false, "slot"); }},
        {9, [&] { player.setTransform(TestClip::translate(3, 4), "slot"); }},
        {12, [&] { player.gotoAndStop(2); }},
        {13, [&] { player.gotoAndStop(2); }},
        {15, [&] { player.gotoAndPlay(1, "slot"); }},
        {20, [&] { player.setVisible(true, "slot"); }},
        {22,
         [&] {
             if (KavuPlayerImageState* bar = player.getImageState("bar")) {
                 bar->quadCorner1 = gw::Point{0.5, 0};
                 bar->quadScaleX = 0.5;
                 bar->quadMod = true;
             }
         }},
        {25, [&] { player.gotoAndStopLabel("third"); }},
        {26, [&] { player.gotoAndStop(4, "slot"); }},
        {28, [&] { player.gotoAndPlay(2, "slot"); }},
        {30, [&] { player.addFrameListener([&](const std::string&) { player.gotoAndStop(1); }, 3, "slot"); }},
        {33, [&] { player.gotoAndPlay(3); }},
        {35,
         [&] {
             player.setLooping(KavuPlayer::LOOPING_NONE, "slot");
             player.setFramerate(10, "slot");
         }},
        {40,
         [&] {
             player.resetTimelineOnSwitch = false;
             player.gotoAndPlay(1);
         }},
        {50, [&] { player.stopAll(); }},
        {55, [&] { player.gotoAndStop(0, "slot"); }},
        {58,
         [&] {
             player.gotoAndPlay(3);
             player.gotoAndPlay(1, "slot");
             player.setCompleteListener([&] { player.gotoAndStop(2, "slot.deep"); }, "slot");
         }},
        {60, [&] { player.enabled = false; }},
        {63, [&] { player.gotoAndStop(1); }},
        {66, [&] { player.enabled = true; }},
        {70,
         [&] {
             player.setFramerate(60);
             player.gotoAndPlay(1);
         }},
        {90, [&] { player.gotoAndStopLabel("end", "slot"); }},
        {95, [&] { player.stopAll(); }},
        // "slot.deep" is reached by the goto, then left behind by the step of the next update, which
        // sweeps nothing of what the goto reached; the update after that steps nothing.
        {104,
         [&] {
             player.gotoAndStop(3);
             player.setFramerate(100, "slot");
             player.gotoAndPlay(3, "slot");
         }},
    };
    // Milliseconds, used in turn: 0 steps nothing, while 100 is about three frames at 30 frames
    // per second. The action numbers depend on this order: action 104 is followed by 16.7 ms in
    // frame 105, enough for a step at 100 frames per second, and by 0 in frame 106.
    const double steps[] = {1000.0 / 60, 0, 34, 100, 5, 50, 1000.0 / 60};
    std::vector<std::string> frames;
    for (int f = 0; f < 130; ++f) {
        player.update(steps[f % 7]);
        // find() leaves the map alone, where operator[] would add an empty function for a frame
        // without an action, and calling that would throw.
        if (auto it = actions.find(f); it != actions.end()) it->second();
        player.render();
        std::string seen;
        for (const gw::BatchVertex& v : player.graphic->vertices())
            seen += std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.u) + "," +
                    std::to_string(v.v) + "," + std::to_string(v.a) + " ";
        // A path without a timeline state gives frame -1, so a state that outlives its element or
        // is missing shows up here even when the drawing is the same.
        for (const std::string& path : paths)
            seen += "|" + path + ":" + std::to_string(player.getCurrentFrame(path)) + ":" +
                    player.getCurrentFrameLabel(path) + ":" + (player.getImageState(path) ? "i" : "") +
                    (player.getStateMatrix(path) ? "m" : "");
        frames.push_back(seen);
    }
    return frames;
}

// The full rebuild is the reference. A state that the shorter way keeps too long, drops too early
// or draws from stale data makes the two recordings differ.
TEST_F(KavuPlayerRenderTest, AnUpdateThatLeavesTheTreeAsItIsDrawsAndAddressesTheSameAsAFullRebuild) {
    KavuPlayer::rebuildEveryUpdate = true;
    const std::vector<std::string> rebuilt = playChangingClip();
    // The flag is static and so applies to all players; clearing it here also keeps it from
    // staying on for later tests.
    KavuPlayer::rebuildEveryUpdate = false;
    const std::vector<std::string> skipped = playChangingClip();
    // The loop indexes both lists with the same f, so their sizes must agree before it starts.
    ASSERT_EQ(rebuilt.size(), skipped.size());
    for (size_t f = 0; f < rebuilt.size(); ++f)
        ASSERT_EQ(rebuilt[f], skipped[f]) << "frame " << f;
}

} // namespace
