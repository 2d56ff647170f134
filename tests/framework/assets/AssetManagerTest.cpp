/*
 * Checks how asset ids become URLs and files, in which order caches and files are consulted, and
 * how images and sounds are loaded. Tests write their files into temporary folders and then go
 * through the static AssetManager, which passes requests to the source installed in SetUp. That
 * state is shared by the whole process, so the fixtures reset it around each test. Image loads
 * answer from the timers and need a call to runDue, while bytes, strings and sounds come back
 * directly.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/files/FileManager.h"
#include "framework/files/TempFolders.h"

#include "platform/bytes/ClassAliases.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sounds.h"

#include <gtest/gtest.h>

// Installs a source rooted at assets/ with a folder for each of three extensions. The temporary
// folders are made first and removed last, so the manager is never left with a source while they
// are being taken away.
class Assets : public TempFolders {
protected:
    void SetUp() override {
        TempFolders::SetUp();
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("mp3", "mp3-and/");
        AssetManager::addAssetTypeSource("amf", "amf/");
        AssetManager::addAssetTypeSource("xml", "xml/");
    }
    void TearDown() override {
        AssetManager::reset();
        TempFolders::TearDown();
    }
};

TEST_F(Assets, ResolvesIdsThroughTheFolderOfTheirExtension) {
    struct Case {
        const char* id;
        const char* url;
    };
    // Characters are escaped by code point and not by UTF-8 byte: U+00E9 becomes %E9, and a point
    // above U+00FF takes the form %u20AC. One beyond U+FFFF is split into a surrogate pair:
    // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. An extension without a registered
    // folder, or none at all, leaves the id directly under assets/.
    const Case cases[] = {
        {"sfx/menus/ORU menu CONFIRM.mp3", "app:/assets/mp3-and/sfx/menus/ORU%20menu%20CONFIRM.mp3"},
        {"town/buildings/museum/buildingData.amf", "app:/assets/amf/town/buildings/museum/buildingData.amf"},
        {"music/LOUD.MP3", "app:/assets/music/LOUD.MP3"}, // extensions match with case
        {"noextension", "app:/assets/noextension"},
        {"a.b/c", "app:/assets/a.b/c"}, // the extension is "b/c"
        {"x/@-_.*+(1)~!.xml", "app:/assets/xml/x/@-_.*+%281%29%7E%21.xml"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.xml",
         "app:/assets/xml/caf%E9%20%u20AC%20%uD83D%uDE00.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetManager::getAssetPath(c.id), c.url) << c.id;

    // With false as second argument the source gives a plain relative path: no app:/ in front and
    // no escaping, so the space stays.
    FileAssetSource plain("assets/", false);
    plain.addAssetTypeSource("mp3", "mp3/");
    EXPECT_EQ(plain.getAssetPath("sfx/a b.mp3"), "assets/mp3/sfx/a b.mp3");

    AssetManager::addAssetTypeSource("mp3", "mp3/"); // a later folder replaces the earlier
    EXPECT_EQ(AssetManager::getAssetPath("m.mp3"), "app:/assets/mp3/m.mp3");
}

// The escaping must be undone exactly when a URL is opened. For %E9 the reader has to get back to
// the code point and then to the two bytes C3 A9 of the file name; taken as a raw byte it would
// name another file.
TEST_F(Assets, TheUrlOfAnIdLeadsBackToItsFile) {
    struct Case {
        const char* id;
        const char* file;
    };
    const Case cases[] = {
        {"sfx/menus/ORU menu CONFIRM.mp3", "mp3-and/sfx/menus/ORU menu CONFIRM.mp3"},
        {"caf\xC3\xA9 \xC3\xBF.xml", "xml/caf\xC3\xA9 \xC3\xBF.xml"}, // U+00E9 and U+00FF: %E9, %FF
        {"\xE2\x82\xAC \xF0\x9F\x98\x80 (1).amf", "amf/\xE2\x82\xAC \xF0\x9F\x98\x80 (1).amf"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        // Each file contains its own id, so the text that is read back proves which file was
        // opened.
        put(app / "assets" / c.file, c.id);
        EXPECT_EQ(FileManager::loadTextPath(AssetManager::getAssetPath(c.id)), c.id) << c.id;
    }
}

TEST_F(Assets, ReadsTheFileWithItsLiteralNameAsNewBytesEachTime) {
    put(app / "assets/mp3-and/sfx/menus/ORU menu CONFIRM.mp3", "\x01\x02\x03\x04");
    const std::string id = "sfx/menus/ORU menu CONFIRM.mp3";
    ASSERT_TRUE(AssetManager::hasAsset(id));
    auto a = AssetManager::getByteArray(id, gw::Endian::LITTLE);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->position(), 0u);
    // The bytes 01 02 03 04 read as 0x04030201 in little-endian order; without the argument, the
    // second array below reads them big-endian as 0x01020304.
    EXPECT_EQ(a->readInt(), 0x04030201);
    auto b = AssetManager::getByteArray(id);
    // Uncached assets are read into a separate object each time, so reading from one does not move
    // the position of the other.
    EXPECT_NE(a, b);
    EXPECT_EQ(b->readInt(), 0x01020304);

    put(app / "assets/xml/atlas.xml", "<TextureAtlas/>");
    EXPECT_EQ(AssetManager::getStringFromBytes("atlas.xml"), "<TextureAtlas/>");

    gw::LogCapture log;
    EXPECT_FALSE(AssetManager::getByteArray("missing.mp3"));
    EXPECT_FALSE(AssetManager::hasAsset("missing.mp3"));
    EXPECT_FALSE(AssetManager::getStringFromBytes("missing.xml"));
    EXPECT_TRUE(log.lines().empty()); // a missing asset is for the caller to judge
}

// Each source holds a different text, so the result names where it came from: "s" for the special
// cache, "c" for the asset cache, "file" for the disk. An id in several places is answered by the
// first in that order.
TEST_F(Assets, LooksInTheSpecialCacheThenTheAssetCacheThenTheFile) {
    put(app / "assets/mp3-and/a.mp3", "file");
    put(app / "assets/mp3-and/b.mp3", "file");
    AbstractAssetSource::AssetCache special{
        {"a.mp3", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{'s'})},
        {"only.mp3", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{'o'})}};
    // The special cache is loaded from an asset file, so it is serialised and written out first.
    // The bin extension has no folder of its own, which puts the file directly under assets/.
    auto specialFile = AssetManager::getCacheBytes(special);
    put(app / "assets/special.bin", std::string(specialFile->data().begin(), specialFile->data().end()));
    AssetManager::loadSpecialCache("special.bin");
    AssetManager::setAssetCache({{"a.mp3", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{'c'})},
                                 {"b.mp3", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{'c'})}});

    EXPECT_EQ(AssetManager::getStringFromBytes("a.mp3"), "s");
    EXPECT_EQ(AssetManager::getStringFromBytes("b.mp3"), "c");
    EXPECT_TRUE(AssetManager::hasAsset("only.mp3")); // no such file
    AssetManager::uncacheAsset("b.mp3");
    EXPECT_EQ(AssetManager::getStringFromBytes("b.mp3"), "file");

    // Moves the position of the shared object, to show that the next request rewinds it. The
    // rewind also affects whoever still holds the earlier pointer, so a cached asset should be
    // read to the end before it is requested again.
    auto first = AssetManager::getByteArray("a.mp3");
    first->readByte();
    auto second = AssetManager::getByteArray("a.mp3");
    EXPECT_EQ(first, second); // the cached object itself, back at position 0
    EXPECT_EQ(second->position(), 0u);
}

TEST_F(Assets, RefusesIdsThatLeaveTheAssetFolder) {
    // The targets are created so that a refusal cannot be confused with a file that does not
    // exist.
    put(app / "secret.txt", "no");
    put(root / "outside.mp3", "no");
    for (const char* id : {"../secret.txt", "../../outside.mp3", "a/../../secret.txt", "..\\secret.txt",
                           "/etc/passwd", "C:/x.mp3"}) {
        gw::LogCapture log;
        EXPECT_FALSE(AssetManager::getByteArray(id)) << id;
        EXPECT_FALSE(AssetManager::hasAsset(id)) << id;
        // One line for the two calls together. It also tells a refused id from an absent asset,
        // which logs nothing.
        EXPECT_EQ(log.lines().size(), 1u) << id;
    }
    EXPECT_TRUE(AssetManager::listAssetsInPath("../", false).empty());
}

TEST_F(Assets, ListsAssetFilesDepthFirst) {
    put(app / "assets/mp3-and/sfx/b/2.mp3", "");
    put(app / "assets/mp3-and/sfx/a.mp3", "");
    put(app / "assets/mp3-and/sfx/c.mp3", "");
    put(app / "assets/sfx/loose.txt", "");
    put(app / "assets/amf/sfx/clip.amf", "");

    // "sfx" has no registered extension, so its folder is assets/sfx
    EXPECT_EQ(AssetManager::listAssetsInPath("sfx"), (std::vector<std::string>{"loose.txt"}));
    // The flag makes the listing cover the folders of the registered extensions in place of
    // assets/sfx: files from mp3-and and amf appear, and loose.txt does not. Names are relative to
    // the listed folder.
    auto typed = AssetManager::listAssetsInPath("sfx", true);
    std::sort(typed.begin(), typed.end()); // the folders come in no fixed order
    EXPECT_EQ(typed, (std::vector<std::string>{"a.mp3", "b/2.mp3", "c.mp3", "clip.amf"}));
    EXPECT_EQ(AssetManager::listAssetsInPath("", true).size(), 4u);
    EXPECT_TRUE(AssetManager::listAssetsInPath("nowhere").empty());

    AssetManager::cacheAllAssetsInPath("sfx", true);
    ASSERT_TRUE(AssetManager::assetCache());
    EXPECT_EQ(AssetManager::assetCache()->size(), 4u);
    // Cache keys are full ids with the folder in front, unlike the listed names, so that a request
    // by id finds them.
    EXPECT_TRUE(AssetManager::assetCache()->count("sfx/b/2.mp3"));
}

// Writes a cache to bytes, stores it as an asset and loads it again, with and without compression.
// The file is loaded with the same flag that it was written with.
TEST_F(Assets, CacheFilesRoundTripAndADamagedOneLeavesNoCache) {
    AbstractAssetSource::AssetCache cache{
        {"x.mp3", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{1, 2})},
        {"y.xml", std::make_shared<gw::ByteArray>(std::vector<uint8_t>{3})}};
    for (bool compressed : {false, true}) {
        auto bytes = AssetManager::getCacheBytes(cache, compressed);
        EXPECT_EQ(bytes->position(), 0u);
        put(app / "assets/cache.bin", std::string(bytes->data().begin(), bytes->data().end()));
        AssetManager::loadAssetCache("cache.bin", compressed);
        ASSERT_TRUE(AssetManager::assetCache()) << compressed;
        EXPECT_EQ(AssetManager::assetCache()->size(), 2u);
        EXPECT_EQ(AssetManager::getByteArray("x.mp3")->data(), (std::vector<uint8_t>{1, 2}));
    }
    // Writing the same cache twice must give identical bytes, so the output may not depend on
    // anything but the content.
    EXPECT_EQ(AssetManager::getCacheBytes(cache)->data(), AssetManager::getCacheBytes(cache)->data());

    put(app / "assets/cache.bin", "\x11\x7F");
    gw::LogCapture log;
    // The cache from the last round is still installed here. A file that cannot be read must clear
    // it and not leave the old entries in use.
    AssetManager::loadAssetCache("cache.bin");
    EXPECT_FALSE(AssetManager::assetCache());
    EXPECT_EQ(log.lines().size(), 1u);
}

// After a reset there is no source to ask: lookups report nothing found, and the path is the id
// unchanged.
TEST_F(Assets, WithoutASourceEveryAssetIsMissing) {
    AssetManager::reset();
    EXPECT_FALSE(AssetManager::getByteArray("a.mp3"));
    EXPECT_FALSE(AssetManager::hasAsset("a.mp3"));
    EXPECT_EQ(AssetManager::getAssetPath("a.mp3"), "a.mp3");
}

TEST_F(Assets, RegistersTheRuntimeAliasesOnce) {
    gw::ClassAliases::reset();
    AssetManager::registerClasses();
    EXPECT_TRUE(gw::ClassAliases::isRegistered(gw::RuntimeAliases::DICTIONARY));
    EXPECT_TRUE(gw::ClassAliases::isRegistered(gw::RuntimeAliases::BYTE_ARRAY));
    EXPECT_TRUE(gw::ClassAliases::isRegistered("String"));
    // Clears the aliases behind the manager's back. That String stays unregistered shows that the
    // manager remembers its first call and does not look at the registry.
    gw::ClassAliases::reset();
    AssetManager::registerClasses(); // a later call does nothing
    EXPECT_FALSE(gw::ClassAliases::isRegistered("String"));
}

namespace {
// Encodes a real image, since the loader decodes the file; the size lets a test recognise it
// afterwards.
std::string pngOf(int w, int h) {
    auto png = gw::encodePng(gw::RgbaImage(w, h));
    return std::string(png->begin(), png->end());
}

// Keeps the number of bytes given to the decoder, so that a test can tell whether the whole file
// arrived. It cannot be played: play returns null.
class FakeSound : public gw::Sound {
public:
    explicit FakeSound(std::size_t n) : bytes(n) {}
    double length() const override { return 0; }
    std::shared_ptr<gw::SoundChannel> play(double, int, double, double) override { return nullptr; }
    std::size_t bytes;
};
// Accepts any bytes as a sound, so the tests need no real audio data.
class FakeBackend : public gw::SoundBackend {
public:
    std::shared_ptr<gw::Sound> decode(const uint8_t*, std::size_t size, std::string&) override {
        return std::make_shared<FakeSound>(size);
    }
};
} // namespace

// Adds empty timers and a manual clock at 0, since image loads answer through the timers. TearDown
// drops the pending timers before the base class resets the manager and removes the folders, so no
// late answer reaches a finished test.
class AssetLoads : public Assets {
protected:
    void SetUp() override {
        Assets::SetUp();
        gw::Timers::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
    }
    void TearDown() override {
        gw::Timers::reset();
        gw::Clock::useManual(false);
        gw::Sounds::reset();
        Assets::TearDown();
    }
};

TEST_F(AssetLoads, AnImageListAnswersOnceAfterThePresentImagesHaveLoaded) {
    put(app / "assets/img/a.png", pngOf(3, 2));
    put(app / "assets/img/bad.png", "not a png");
    int calls = 0;
    AbstractAssetSource::LoadedImages got;
    AssetManager::loadImageList({{"a", "img/a.png"}, {"gone", "img/missing.png"}, {"bad", "img/bad.png"}},
                                [&](AbstractAssetSource::LoadedImages images) {
                                    ++calls;
                                    got = std::move(images);
                                });
    EXPECT_EQ(calls, 0); // decoding answers between frames
    // Starts after the request, so it counts what is logged while the images are decoded.
    gw::LogCapture log;
    gw::Timers::runDue();
    ASSERT_EQ(calls, 1);
    // Every requested key is in the answer, with null for an absent or damaged image, so a caller
    // must test each entry and not just look for the key.
    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(got["a"]);
    EXPECT_EQ(got["a"]->image.width, 3);
    EXPECT_EQ(got["a"]->id, "img/a.png");
    EXPECT_FALSE(got["gone"]);
    EXPECT_FALSE(got["bad"]);
    EXPECT_EQ(log.lines().size(), 1u); // the damaged one
    // A second run of the timers shows that the list does not answer again.
    gw::Timers::runDue();
    EXPECT_EQ(calls, 1);
}

// With nothing to decode, the callback runs inside loadImageList, before it has returned its
// handle. Callers must be ready for that, as opposed to the later answer when at least one file is
// present.
TEST_F(AssetLoads, EmptyOrAllMissingListsAnswerAtOnceAndACancelledOneNever) {
    int calls = 0;
    AssetManager::loadImageList({}, [&](AbstractAssetSource::LoadedImages images) {
        ++calls;
        EXPECT_TRUE(images.empty());
    });
    EXPECT_EQ(calls, 1);
    AssetManager::loadImageList({{"x", "missing.png"}}, [&](AbstractAssetSource::LoadedImages images) {
        ++calls;
        EXPECT_FALSE(images.at("x"));
    });
    EXPECT_EQ(calls, 2);

    put(app / "assets/a.png", pngOf(1, 1));
    auto handle = AssetManager::loadImageList({{"a", "a.png"}}, [&](auto) { ++calls; });
    auto single = AssetManager::loadImage("a.png", [&](auto, const std::string&) { ++calls; });
    // Both loads have a file and are still waiting for the timers, so cancelling now must keep
    // their callbacks from running; the count stays at 2.
    handle.cancel();
    single.cancel();
    gw::Timers::runDue();
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetLoads, LoadsSoundsFromTheAssetBytes) {
    gw::Sounds::setBackend(std::make_unique<FakeBackend>());
    put(app / "assets/mp3-and/music/menu.mp3", "12345");
    auto sound = AssetManager::loadSound("music/menu.mp3");
    ASSERT_TRUE(sound);
    // The cast holds because FakeBackend makes every sound here, and 5 is the length of "12345".
    EXPECT_EQ(static_cast<FakeSound&>(*sound).bytes, 5u);
    EXPECT_FALSE(AssetManager::loadSound("music/none.mp3"));
    auto list = AssetManager::loadSoundList({{"menu", "music/menu.mp3"}, {"none", "music/none.mp3"}});
    // The list returns the same object as the single load above, not a second decoding. A sound
    // without a file keeps its key, with null as its value.
    EXPECT_EQ(list.at("menu"), sound);
    EXPECT_FALSE(list.at("none"));
}
