/*
 * Runs TextureManager against real files in a temporary directory, from choosing a file variant
 * through registering an atlas to loading, unloading and batching. Compressed atlases load within
 * the call unless asynchronous loading is forced, while PNGs decode on a worker and answer through
 * the main queue. Time is manual, so a test decides when timers and frames come due by calling
 * advance(), and lets worker results in by draining the queue. Atlases are registered by name and
 * file stem first and loaded afterwards. Log capture checks the failure lines, since a failed load
 * is otherwise seen only as false in its callback.
 */
#include "framework/texture/TextureManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"

#include "platform/display/AtfFormat.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include "fakes/ThreadNotingSource.h"
#include "harness/Waits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A full-size texture of 32×16 pixels in the description; the variants are files of the matching size.
std::string describe(const std::vector<std::string>& names) {
    std::string xml = "<TextureAtlas imagePath=\"x.png\">\n";
    int i = 0;
    for (const auto& n : names) {
        // Cells repeat after four names: the fifth gets x = 0 again. Names may therefore share a
        // region, which does no harm to tests that compare names, order and sizes.
        xml += "  <SubTexture name=\"" + n + "\" x=\"" + std::to_string((i % 4) * 8) +
               "\" y=\"0\" width=\"8\" height=\"8\"/>\n";
        ++i;
    }
    return xml + "</TextureAtlas>\n";
}

// Gives each test an empty asset directory, a manual clock and fresh managers, timers and main
// queue. These are process-wide, so they are reset before the test as well as after it.
class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID and the test name keep simultaneous runs out of each other's files; a
        // directory left by an aborted run is removed next.
        _dir = fs::temp_directory_path() / ("gw-texture-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir / "assets");
        // The asset source below is given the relative path "assets/"; with this directory set it
        // meets the files that write() puts under _dir.
        gw::Files::setAppDir(_dir);
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset(); // after switching, so manual time starts at exactly 0
    }
    void TearDown() override {
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        // Back to real time, so that later tests in the same process do not find a clock that
        // stands still.
        gw::Clock::useManual(false);
        AssetManager::reset();
        gw::Files::setAppDir({});
        fs::remove_all(_dir);
    }

    void write(const std::string& id, const std::vector<uint8_t>& bytes) {
        fs::path p = _dir / "assets" / id;
        // Lets an id contain directories, as "ui/menu.atf" does.
        fs::create_directories(p.parent_path());
        // A fatal assertion in a helper leaves only the helper; the test goes on with the failure
        // recorded.
        ASSERT_TRUE(gw::Files::writeAtomic(p, bytes));
    }
    void writeText(const std::string& id, const std::string& text) { write(id, {text.begin(), text.end()}); }
    // The default size is the full size that describe() assumes; a test that writes a half-size
    // variant must pass 16 and 8 itself.
    void writePng(const std::string& id, int w = 32, int h = 16, uint32_t rgba = 0xFF0000FF) {
        gw::RgbaImage img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, rgba);
        write(id, *gw::encodePng(img));
    }
    void writeAtf(const std::string& id, int w = 32, int h = 16) {
        // The pixels are left as constructed, because the tests using this look at sizes and
        // loading, not at colours.
        gw::RgbaImage img(w, h);
        write(id, gw::atf::encode(img, false));
    }
    // Runs the main queue until the atlas has loaded or failed (PNGs decode on a worker).
    static void waitFor(const bool& done) {
        drainUntil([&] { return done; });
    }
    static void advance(double ms) {
        // The clock moves before the timers run, so a timer due exactly at the new time fires
        // within this call.
        gw::Clock::advance(ms);
        gw::Timers::runDue();
    }

    fs::path _dir;
};

} // namespace

TEST_F(TextureManagerTest, VariantTableChoosesCompressedBeforePngAndHonoursTheSizeLimit) {
    struct Case {
        const char* what;
        // Sets the largest size that may be chosen: 0 and 1 admit FULL, 2 begins at HALF and 3 at
        // QURT.
        int maxAuto;
        std::vector<std::string> files;
        std::string suffix;
        // Size of the chosen file relative to the full-size texture, so HALF gives 0.5 and QURT
        // 0.25; a file without a size mark counts as 1.
        double localScale;
    } cases[] = {
        {"half under limit 2", 2, {"aFULL.png", "aHALF.png"}, "HALF.png", 0.5},
        {"plain png when full is not allowed", 2, {"aFULL.png", "a.png"}, ".png", 1},
        {"atf before any png", 0, {"a.atf", "aFULL.png"}, ".atf", 1},
        {"full atf first", 1, {"aFULL.atf", "aHALF.atf", "a.atf"}, "FULL.atf", 1},
        {"quarter under limit 3", 3, {"aFULL.png", "aHALF.png", "aQURT.png"}, "QURT.png", 0.25},
    };
    for (const Case& c : cases) {
        // A file left over from the case before could win over the expected one, so each case
        // starts without any.
        fs::remove_all(_dir / "assets");
        for (const auto& f : c.files)
            writeText(f, "x");
        TextureManager::maxAutoSizedTexture = c.maxAuto;
        auto v = TextureManager::chooseVariant("a");
        // Fatal, because the next lines dereference the result.
        ASSERT_TRUE(v) << c.what;
        EXPECT_EQ(v->suffix, c.suffix) << c.what;
        EXPECT_EQ(v->localScale, c.localScale) << c.what;
    }
    // With limit 3 a lone full-size file gives no variant at all, instead of one larger than
    // allowed.
    fs::remove_all(_dir / "assets");
    writeText("aFULL.png", "x");
    TextureManager::maxAutoSizedTexture = 3;
    EXPECT_FALSE(TextureManager::chooseVariant("a"));
}

// A build's settings ask for one file first (the full-size ".atf" on the desktop). When it is missing and
// another copy is taken, the log says so once for that stem, however often the atlas loads.
TEST_F(TextureManagerTest, AnAtlasLoadedFromAnotherCopyThanTheWantedOneIsLoggedOnce) {
    struct Case {
        int maxAuto, type;
        std::string file; // the only texture file of the stem
        // False only when file is the first choice. Limits 0 and 1 want FULL and limit 2 wants
        // HALF, with the extension of type: limit 2 and PNG want "HALF.png", so "QURT.png" is
        // logged.
        bool logged;
    } cases[] = {
        {0, TextureManager::TEXTURE_TYPE_ATF, "HALF.atf", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, "QURT.atf", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, ".atf", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, "FULL.png", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, "HALF.png", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, "QURT.png", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, ".png", true},
        {0, TextureManager::TEXTURE_TYPE_ATF, "FULL.atf", false},
        {1, TextureManager::TEXTURE_TYPE_ATF, "FULL.atf", false},
        {2, TextureManager::TEXTURE_TYPE_ATF, "HALF.atf", false},
        {2, TextureManager::TEXTURE_TYPE_PNG, "HALF.png", false},
        {2, TextureManager::TEXTURE_TYPE_PNG, "QURT.png", true},
        {0, TextureManager::TEXTURE_TYPE_PNG, "FULL.atf", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The line is logged once per stem, so a reused stem would silence later cases. Separate
        // stems also let the files of earlier cases stay where they are.
        std::string stem = "s" + std::to_string(n++);
        SCOPED_TRACE(stem + c.file);
        TextureManager::maxAutoSizedTexture = c.maxAuto;
        TextureManager::defaultTextureType = c.type;
        // The content is no texture; choosing a variant succeeds all the same, as it goes by which
        // files exist.
        writeText(stem + c.file, "x");
        gw::LogCapture log;
        // Three choices of the same stem must give the same file each time but at most one line.
        for (int i = 0; i < 3; ++i) {
            auto v = TextureManager::chooseVariant(stem);
            ASSERT_TRUE(v);
            EXPECT_EQ(v->suffix, c.file);
        }
        size_t lines = 0;
        for (const auto& line : log.lines())
            if (line.find("\"" + stem + c.file + "\"") != std::string::npos) ++lines;
        EXPECT_EQ(lines, c.logged ? 1u : 0u);
        // The total equals the matching lines, so nothing else was logged either.
        EXPECT_EQ(log.lines().size(), lines);
    }

    // The atlas that loads from it says so too, once, and draws.
    TextureManager::maxAutoSizedTexture = 0;
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_ATF;
    writeText("ui/half.xml", describe({"i0"}));
    // 16×8 is half of the 32×16 that describe() stands for, as the HALF suffix promises.
    writeAtf("ui/halfHALF.atf", 16, 8);
    gw::LogCapture log;
    TextureManager::addAtlas("half", "ui/half");
    // The second round loads again after an unload, so the single line expected below shows that
    // unloading does not make the manager forget it has logged.
    for (int i = 0; i < 2; ++i) {
        TextureManager::loadAtlas("half");
        ASSERT_TRUE(TextureManager::hasLoadedAtlas("half"));
        TextureManager::unloadAtlas("half");
    }
    ASSERT_EQ(log.lines().size(), 1u);
    // The line names the wanted file too, not just the one taken, which the table above looks for.
    EXPECT_NE(log.lines()[0].find("\"ui/halfFULL.atf\""), std::string::npos) << log.lines()[0];
}

// A compressed atlas needs no worker here: the callback has run by the time loadAtlas() returns.
// The rest covers the order of texture lists and the life of image lists across an unload.
TEST_F(TextureManagerTest, CompressedAtlasLoadsWithinTheCall) {
    // Six names begin with "b". "b" has nothing after the prefix and "base3" goes on with a
    // letter, so four stay. Sorting them as plain text would put "b10" before "b2"; by number they
    // come as 0 ("b12x"), 2, 9, 10.
    writeText("ui/menu.xml", describe({"b2", "b10", "b9", "base3", "b", "b12x", "t01", "t1"}));
    writeAtf("ui/menu.atf");
    TextureManager::addAtlas("menu", "ui/menu", {"b", "t"}, 2);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("menu"));
    EXPECT_EQ(TextureManager::getTextureByName("menu", "b2"), nullptr); // registered, not loaded
    bool called = false;
    TextureManager::loadAtlas("menu", [&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("menu"));

    // Ordered by the number after the prefix; "base3", "b" and a non-number rest ("12x" counts as 0 but its
    // first character is a digit, so it stays) behave as described.
    auto list = TextureManager::getTextureList("menu", "b");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], TextureManager::getTextureByName("menu", "b12x"));
    EXPECT_EQ(list[1], TextureManager::getTextureByName("menu", "b2"));
    EXPECT_EQ(list[2], TextureManager::getTextureByName("menu", "b9"));
    EXPECT_EQ(list[3], TextureManager::getTextureByName("menu", "b10"));
    // "t01" and "t1" both count as 1, and neither pushes the other out.
    EXPECT_EQ(TextureManager::getTextureList("menu", "t").size(), 2u);
    EXPECT_TRUE(TextureManager::getTextureList("menu", "z").empty());

    // Registration scale 2: the full-size 8 px cells measure 4 points.
    EXPECT_DOUBLE_EQ(TextureManager::getTextureByName("menu", "b2")->width(), 4);

    auto images = TextureManager::getImageList("menu", "b");
    ASSERT_TRUE(images);
    EXPECT_EQ(images, TextureManager::getImageList("menu", "b")); // one shared list
    // The image list keeps the order of the texture list: index 3 is "b10" in both.
    EXPECT_EQ((*images)[3]->texture(), list[3].get());
    TextureManager::unloadAtlas("menu");
    // The atlas is still registered, yet its image list is gone until the next load.
    EXPECT_EQ(TextureManager::getImageList("menu", "b"), nullptr);
    TextureManager::loadAtlas("menu");
    auto again = TextureManager::getImageList("menu", "b");
    ASSERT_TRUE(again);
    // Reloading builds a new list, so code that kept the old one must fetch it again after an
    // unload.
    EXPECT_NE(again, images);
}

TEST_F(TextureManagerTest, TwoPartAtlasUsesPartZerosVariantForEveryPart) {
    // The parts of one stem are numbered from 0, each with a description and texture file of its
    // own.
    writeText("town/museum0.xml", describe({"a0", "a1", "shared"}));
    writeText("town/museum1.xml", describe({"a2", "shared"}));
    writePng("town/museum0HALF.png", 16, 8);
    writePng("town/museum1HALF.png", 16, 8, 0x00FF00FF);
    writePng("town/museum1FULL.png"); // part 1 alone has a full-size file: not used
    TextureManager::addAtlas("museum", "town/museum", {"a"});
    TextureData* data = TextureManager::getAtlas("museum");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->single);
    // The parts are known from registration on, before any texture is loaded.
    EXPECT_EQ(data->parts.size(), 2u);
    bool done = false, ok = false;
    TextureManager::loadAtlas("museum", [&](bool r) { done = true, ok = r; });
    EXPECT_FALSE(done); // PNGs decode off the frame
    waitFor(done);
    ASSERT_TRUE(ok);
    // Part 0 has only a HALF file, and its scale applies to the whole atlas.
    EXPECT_DOUBLE_EQ(data->localScale, 0.5);
    EXPECT_EQ(data->parts[1].texture->nativeWidth(), 16);
    // 16 file pixels divided by the scale 0.5 give 32, so the layout does not depend on the
    // variant taken.
    EXPECT_DOUBLE_EQ(data->parts[1].texture->width(), 32); // covers the full size on screen
    // The list gathers all parts: "a0" and "a1" from part 0, "a2" from part 1.
    EXPECT_EQ(TextureManager::getTextureList("museum", "a").size(), 3u);
    // A name in both parts comes from the last one.
    EXPECT_EQ(TextureManager::getTextureByName("museum", "shared")->root(), data->parts[1].texture.get());
}

// Registering a name again is ignored when the stem is the same and replaces the atlas when it
// differs. Whoever holds a texture of the replaced atlas is left with a disposed one.
TEST_F(TextureManagerTest, ReRegistration) {
    writeText("one.xml", describe({"x0"}));
    writeAtf("one.atf");
    writeText("two.xml", describe({"y0"}));
    writeAtf("two.atf");
    TextureManager::addAtlas("a", "one");
    TextureManager::loadAtlas("a");
    auto before = TextureManager::getTextureByName("a", "x0");
    TextureManager::addAtlas("a", "one", {"x"}, 4); // same file: nothing changes
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("a"));
    EXPECT_EQ(TextureManager::getTextureByName("a", "x0"), before);
    // The prefix "x" came with the ignored call, so no list was made for it although "x0" exists.
    EXPECT_TRUE(TextureManager::getTextureList("a", "x").empty());
    TextureManager::addAtlas("a", "two"); // another file: registered anew, not loaded
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("a"));
    // Holding a texture keeps its object reachable but does not keep the atlas loaded: the root is
    // disposed all the same.
    EXPECT_TRUE(before->root()->disposed()); // the replaced registration gave its textures back
    TextureManager::destroyAtlas("a");
    EXPECT_EQ(TextureManager::getAtlas("a"), nullptr);
    TextureManager::unloadAtlas("a"); // not registered: ignored
}

TEST_F(TextureManagerTest, LoadBatchOfLoadedAtlasesCallsBackFortyMillisecondsLater) {
    for (const char* n : {"p", "q", "r"}) {
        writeText(std::string(n) + ".xml", describe({"i0"}));
        writeAtf(std::string(n) + ".atf");
        TextureManager::addAtlas(n, n);
        // Compressed files load within this call, so the batch below finds every atlas loaded.
        TextureManager::loadAtlas(n);
    }
    bool done = false;
    TextureManager::loadAtlasBatch({"p", "q", "r"}, [&](bool ok) { done = ok; });
    // Steps of 1 ms stop at 39, one short of the callback. A single large jump could not tell a
    // callback at 40 ms from an earlier one.
    for (int ms = 0; ms < 39; ++ms)
        advance(1);
    EXPECT_FALSE(done);
    advance(1);
    // done takes the value of ok, so this also shows that the batch reported success.
    EXPECT_TRUE(done);
}

// Shows that a batch shares its registrations out over time: "a" within the call, "b" at 20 ms,
// "c" at 40 ms together with the callback.
TEST_F(TextureManagerTest, AddBatchSlicesItsWorkTwentyMillisecondsApart) {
    for (const char* n : {"a", "b", "c"})
        writeText(std::string(n) + ".xml", describe({"i0"}));
    bool done = false;
    // No time allowed: one atlas per slice.
    TextureManager::addAtlasBatch(
        {"a", "b", "c"}, {"a", "b", "c"}, {{}, {}, {}}, {1, 1, 1}, [&] { done = true; }, 0);
    EXPECT_TRUE(TextureManager::getAtlas("a"));
    EXPECT_FALSE(TextureManager::getAtlas("b"));
    advance(20);
    EXPECT_TRUE(TextureManager::getAtlas("b"));
    EXPECT_FALSE(done);
    advance(20);
    EXPECT_TRUE(done);

    // A cancelled batch registers nothing more and never calls back.
    bool cancelledDone = false;
    auto handle = TextureManager::addAtlasBatch(
        {"x", "y"}, {"a", "b"}, {{}, {}}, {1, 1}, [&] { cancelledDone = true; }, 0);
    // With no time allowed, the first slice has already run inside addAtlasBatch(), so cancelling
    // can only hold back "y".
    handle.cancel();
    // Five times the gap between slices, so a slice that had survived the cancel would have run by
    // now.
    advance(100);
    EXPECT_FALSE(TextureManager::getAtlas("y"));
    EXPECT_FALSE(cancelledDone);
}

// Puts four kinds of failure in front of one good atlas: a name never registered, no texture file,
// a PNG that does not decode and a compressed file that is no texture. The batch must get past
// each of them and still call back.
TEST_F(TextureManagerTest, LoadsThatCannotFinishStillCompleteTheirBatch) {
    writeText("novariant.xml", describe({"i0"}));
    writeText("broken.xml", describe({"i0"}));
    // Begins like a PNG signature and then breaks off: the file is found and chosen, and the
    // failure comes from decoding.
    write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    writeText("damagedatf.xml", describe({"i0"}));
    writeText("damagedatf.atf", "not a texture");
    writeText("good.xml", describe({"i0"}));
    writeAtf("good.atf");
    for (const char* n : {"novariant", "broken", "damagedatf", "good"})
        TextureManager::addAtlas(n, n);
    gw::LogCapture log;
    // allOk starts as true, so the false expected below can only have come from the callback.
    bool done = false, allOk = true;
    TextureManager::loadAtlasBatch({"never", "novariant", "broken", "damagedatf", "good"}, [&](bool ok) {
        done = true;
        allOk = ok;
    });
    // The batch waits either for its timer between atlases or for the PNG decode on its worker.
    while (!done) {
        // The clock is manual, so a pending timer comes due only when moved by hand. Without one
        // the batch waits for the worker in real time; when the guard time runs out the loop ends,
        // and the test fails instead of hanging.
        if (gw::Timers::pending() > 0)
            advance(20);
        else if (!gw::MainQueue::waitAndDrain(WORKER_GUARD_MS))
            break;
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(allOk);
    // "good" stands last, so its loading proves that the failures before it did not end the batch.
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("good"));
    for (const char* n : {"novariant", "broken", "damagedatf"})
        EXPECT_FALSE(TextureManager::hasLoadedAtlas(n)) << n;
    EXPECT_TRUE(log.contains("[TextureManager.loadAtlas] atlas \"never\" is not registered"));
    EXPECT_TRUE(log.contains("no texture file for atlas \"novariant\""));
    EXPECT_TRUE(log.contains("Couldn't load texture"));
    EXPECT_TRUE(log.contains("damaged texture \"damagedatf.atf\""));
}

TEST_F(TextureManagerTest, UnloadDuringALoadDropsItsResultAndTellsTheWaiters) {
    writeText("slow.xml", describe({"i0"}));
    writePng("slow.png");
    TextureManager::addAtlas("slow", "slow");
    int calls = 0;
    // Starts as true, and the second callback combines its answer with the first, so a later
    // success could not hide an earlier failure.
    bool result = true;
    TextureManager::loadAtlas("slow", [&](bool ok) { ++calls, result = ok; });
    TextureManager::loadAtlas("slow",
                              [&](bool ok) { ++calls, result = result && ok; }); // waits for the same load
    // Both waiters are answered with false inside this call, before the main queue runs again.
    TextureManager::unloadAtlas("slow");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(result);
    gw::MainQueue::drain(); // the unload has waited for the decode: its answer, if any, is queued
    // A decode that finishes after the unload must not bring the atlas back.
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("slow"));

    // Loading again works, and a forced-asynchronous compressed load, its file read on a worker, completes in
    // the next frame.
    writeText("c.xml", describe({"i0"}));
    writeAtf("c.atf");
    TextureManager::addAtlas("c", "c");
    bool done = false;
    TextureManager::loadAtlas(
        "c", [&](bool ok) { done = ok; }, true);
    // Draining without moving the clock is not enough: the load completes with the next frame, not
    // when the worker answers.
    gw::MainQueue::drain();
    EXPECT_FALSE(done);
    advance(1000.0 / 60);
    EXPECT_TRUE(done);
}

TEST_F(TextureManagerTest, AForcedAsynchronousCompressedAtlasReadsOnePartAFrame) {
    for (int i = 0; i < 3; ++i) {
        writeText("big" + std::to_string(i) + ".xml", describe({"p" + std::to_string(i)}));
        writeAtf("big" + std::to_string(i) + ".atf");
    }
    TextureManager::addAtlas("big", "big", {"p"});
    TextureData* data = TextureManager::getAtlas("big");
    ASSERT_TRUE(data);
    int calls = 0;
    bool ok = false;
    TextureManager::loadAtlas(
        "big", [&](bool r) { ++calls, ok = r; }, true);
    // Each part's file is read on a worker in a frame of its own, and comes in the next frame: by then the
    // parts before it are in.
    for (size_t part = 0; part < 3; ++part) {
        // Lets worker answers in while time stands still, so a part taken in too early would show
        // in the check below.
        gw::MainQueue::drain();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(data->parts[i].texture != nullptr, i < part) << part << " " << i;
        EXPECT_EQ(calls, 0);
        advance(1000.0 / 60);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    // Each part adds one name, "p0" to "p2".
    EXPECT_EQ(TextureManager::getTextureList("big", "p").size(), 3u);

    // Unloaded between two parts: nothing more is read, and the waiter hears of it once.
    TextureManager::unloadAtlas("big");
    calls = 0;
    TextureManager::loadAtlas(
        "big", [&](bool r) { ++calls, ok = r; }, true);
    // One frame brings in part 0 only, which leaves the load between two parts for the unload.
    advance(1000.0 / 60);
    EXPECT_NE(data->parts[0].texture, nullptr);
    TextureManager::unloadAtlas("big");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    // Three more frames would be enough to finish the remaining two parts if the load were still
    // running.
    for (int i = 0; i < 3; ++i) {
        advance(1000.0 / 60);
        gw::MainQueue::drain();
    }
    EXPECT_EQ(calls, 1);
    // data may still be read here: unloading keeps the registration and its parts and drops their
    // textures.
    EXPECT_EQ(data->parts[1].texture, nullptr);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("big"));
}

TEST_F(TextureManagerTest, AForcedAsynchronousLoadReadsItsTextureFilesOffTheMainThread) {
    auto source = std::make_unique<ThreadNotingSource>("assets/", ".atf");
    // The manager owns the source from the next line on. This pointer stays usable as long as no
    // other source is set and the manager is not reset.
    ThreadNotingSource* noted = source.get();
    AssetManager::setAssetSource(std::move(source));
    for (int i = 0; i < 2; ++i) {
        writeText("off" + std::to_string(i) + ".xml", describe({"p" + std::to_string(i)}));
        writeAtf("off" + std::to_string(i) + ".atf");
    }
    TextureManager::addAtlas("off", "off", {"p"});
    bool ok = false;
    TextureManager::loadAtlas(
        "off", [&](bool r) { ok = r; }, true);
    // Two parts take two frames; the third is a spare, and the bound ends the loop if the load
    // never completes.
    for (int frame = 0; frame < 3 && !ok; ++frame)
        advance(1000.0 / 60);
    ASSERT_TRUE(ok);
    // One read for each part's texture file; the reads of the descriptions are not among them.
    ASSERT_EQ(noted->threads().size(), 2u);
    for (std::thread::id reader : noted->threads())
        EXPECT_NE(reader, std::this_thread::get_id());

    // A missing part file still fails the load with its line, in the frame its read ends.
    fs::remove(_dir / "assets" / "off1.atf");
    TextureManager::unloadAtlas("off");
    gw::LogCapture log;
    bool called = false;
    // Set back to true, so the false expected below must come from the callback.
    ok = true;
    TextureManager::loadAtlas(
        "off", [&](bool r) { called = true, ok = r; }, true);
    for (int frame = 0; frame < 3 && !called; ++frame)
        advance(1000.0 / 60);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("[TextureData.load] missing texture \"off1.atf\" of atlas \"off\""));
}

TEST_F(TextureManagerTest, AtlasWithoutDescriptionAndDamagedDescription) {
    // Capturing starts before addAtlas(), so lines written at registration count as well as those
    // written at loading.
    gw::LogCapture log;
    TextureManager::addAtlas("ghost", "nowhere");
    bool called = false, ok = true;
    // With no description there is nothing to wait for: the failure is reported within the call.
    TextureManager::loadAtlas("ghost", [&](bool r) { called = true, ok = r; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("[TextureData.parse] no atlas description for \"nowhere\""));

    writeText("bad.xml", "<TextureAtlas><SubTexture name=");
    writeAtf("bad.atf");
    TextureManager::addAtlas("bad", "bad", {"i"});
    TextureManager::loadAtlas("bad");
    EXPECT_TRUE(log.contains("[TextureData.parse] damaged atlas description \"bad.xml\""));
    // A damaged description costs the names but not the texture, so this load succeeds, unlike one
    // without any description.
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("bad")); // a texture without names
    EXPECT_TRUE(TextureManager::getTextureList("bad", "i").empty());

    TextureManager::addAtlas("escape", "../outside");
    // A stem that climbs out of the asset directory is registered but ends up with no parts.
    EXPECT_FALSE(TextureManager::getAtlas("escape")->parts.size());
}
