/*
 * Exercises app URL resolution, atomic file writes and the persistent key-value store against real
 * files in a scratch folder. The fixture points the process-wide app and storage folders into that
 * scratch folder and wipes it before and after each test, so no test sees the files of another.
 * The store tests rely on KeyValueStore::reset() to forget what is in memory: the next access has
 * to load keyvalue.store again, which is how a later run is imitated within one process.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace gw;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs of the test program apart, and the test name keeps
        // the tests of one run apart.
        dir = fs::temp_directory_path() / ("gw-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "app");
        Files::setAppDir(dir / "app");
        Files::setStorageDir(dir / "storage");
        // Comes after the folders are set, so that nothing loaded from an earlier folder is
        // carried into the test.
        KeyValueStore::reset();
    }
    void TearDown() override {
        Files::setAppDir({});
        Files::setStorageDir({});
        KeyValueStore::reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(FilesTest, AppUrlsResolveBelowTheAppFolderOnly) {
    struct Case {
        const char* url;
        const char* expected; // nullptr: refused
    };
    const Case cases[] = {
        {"app:/dev.txt", "dev.txt"},
        {"app:/assets/xml/my%20atlas.xml", "assets/xml/my atlas.xml"},
        {"app:/a/%2e%2e/%2e%2e/etc/passwd", nullptr},
        {"app:/../secret", nullptr},
        {"app://etc/passwd", nullptr},
        {"app:/a/..", nullptr},
        {"file:/dev.txt", nullptr},
        {"app:/a..b/c", "a..b/c"},
        {"app:/voices/%u00C4hm%20%uD83D%uDC7B.mp3", "voices/\u00C4hm \U0001F47B.mp3"},
        {"app:/xml/caf%E9%20%FF%C3%A9.xml", "xml/caf\u00E9 \u00FF\u00C3\u00A9.xml"}, // %XX is U+00XX
    };
    for (const auto& c : cases) {
        auto p = Files::resolveAppUrl(c.url);
        if (c.expected) {
            // ASSERT and not EXPECT, because the next line dereferences the optional.
            ASSERT_TRUE(p) << c.url;
            EXPECT_EQ(*p, dir / "app" / c.expected) << c.url;
        } else {
            EXPECT_FALSE(p) << c.url;
        }
    }
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    // Nothing has created the folder 'sub', so the first write succeeds only if writeAtomic makes
    // missing parent folders.
    auto target = dir / "storage" / "sub" / "file.bin";
    ASSERT_TRUE(Files::writeAtomic(target, {1, 2, 3}));
    ASSERT_TRUE(Files::writeAtomic(target, {4, 5}));
    EXPECT_EQ(*Files::readAll(target), (Bytes{4, 5}));
    // One entry means that the second write replaced the first file and that no helper file stayed
    // beside it.
    EXPECT_EQ(Files::list(target.parent_path()).size(), 1u);
    EXPECT_FALSE(Files::readAll(dir / "missing"));
    EXPECT_FALSE(Files::readAll(dir / "storage")); // a folder is no file
}

TEST_F(FilesTest, KeyValueStorePersists) {
    ASSERT_TRUE(KeyValueStore::set("achievementsData", {9, 8, 7}));
    // An empty value still makes the key present: get() returns an optional that holds no bytes,
    // not an empty optional.
    ASSERT_TRUE(KeyValueStore::set("other", {}));
    KeyValueStore::reset();
    EXPECT_EQ(*KeyValueStore::get("achievementsData"), (Bytes{9, 8, 7}));
    EXPECT_TRUE(KeyValueStore::get("other"));
    EXPECT_TRUE(KeyValueStore::remove("other"));
    EXPECT_FALSE(KeyValueStore::get("other"));
    // The second reset shows that the removal reached the file and not only the copy in memory.
    KeyValueStore::reset();
    EXPECT_FALSE(KeyValueStore::get("other"));
}

// What the store's file holds at the end, read as a later run would.
Bytes storeWith(const std::string& key, const Bytes& value) {
    KeyValueStore::reset();
    EXPECT_TRUE(KeyValueStore::set(key, value));
    auto bytes = Files::readAll(Files::storageDir() / "keyvalue.store");
    KeyValueStore::reset();
    return bytes.value_or(Bytes{});
}

TEST_F(FilesTest, ADamagedKeyValueStoreIsSetAsideAsANumberedCopy) {
    auto file = Files::storageDir() / "keyvalue.store";
    auto cut = storeWith("achievementsData/g1", {'1'});
    cut.resize(cut.size() - 1); // mid-value
    // A store cut short, bytes that are no store at all, and a file of no bytes. The empty file
    // counts as damage, not as a store without keys.
    const Bytes damaged[] = {cut, {'n', 'o'}, {}};
    const char* copies[] = {"keyvalue.store.damaged", "keyvalue.store.damaged-2", "keyvalue.store.damaged-3"};
    // Each round sets one more copy aside, and the inner loop checks the copies of the earlier
    // rounds again, so a new copy must not replace an old one.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(copies[i]);
        ASSERT_TRUE(Files::writeAtomic(file, damaged[i]));
        KeyValueStore::reset();
        LogCapture log;
        // This first access after the reset loads the file, finds the damage, logs one line and
        // moves the file away.
        EXPECT_FALSE(KeyValueStore::get("achievementsData/g1"));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(Files::exists(file));
        ASSERT_TRUE(KeyValueStore::set("achievementsData/g2", {'1'})); // a new store is started
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(Files::readAll(Files::storageDir() / copies[j]), damaged[j]) << copies[j];
    }
}

TEST_F(FilesTest, AKeyValueStoreThatCannotBeKeptAsideOrReadIsNeverWrittenOver) {
    auto file = Files::storageDir() / "keyvalue.store";

    // Damaged, with every name for a copy taken: the rename cannot happen.
    ASSERT_TRUE(Files::writeAtomic(file, {'n', 'o'}));
    // n == 1 gives the plain name and 2 to 999 the numbered ones, as in the test above. A single
    // free name would let the rename succeed.
    for (int n = 1; n <= 999; ++n) {
        auto copy = file;
        copy += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        std::ofstream(copy) << 'c';
    }
    KeyValueStore::reset();
    LogCapture log;
    EXPECT_FALSE(KeyValueStore::get("achievementsData/g1"));
    // Returns false because nothing reached the disk, yet the value is kept in memory, as the next
    // check shows.
    EXPECT_FALSE(KeyValueStore::set("achievementsData/g1", {'1'}));
    EXPECT_EQ(*KeyValueStore::get("achievementsData/g1"), Bytes{'1'}) << "the run goes on with the change";
    EXPECT_EQ(Files::readAll(file), (Bytes{'n', 'o'}));
    auto first = file;
    first += ".damaged";
    EXPECT_EQ(Files::readAll(first), Bytes{'c'});
    EXPECT_EQ(log.lines().size(), 2u); // the read, the refused write

    // A file that cannot be read. Permissions do not stop the superuser, so the store is a link to a
    // kernel setting that nobody may read.
    fs::remove(file);
    const fs::path unreadable = "/proc/sys/vm/drop_caches";
    // Skips where the file does not exist or can be read after all, since the link would then
    // prove nothing.
    if (!fs::is_regular_file(unreadable) || Files::readAll(unreadable)) GTEST_SKIP() << "no unreadable file";
    fs::create_symlink(unreadable, file);
    KeyValueStore::reset();
    EXPECT_FALSE(KeyValueStore::get("achievementsData/g1"));
    EXPECT_FALSE(KeyValueStore::set("achievementsData/g1", {'1'}));
    EXPECT_FALSE(KeyValueStore::remove("achievementsData/g1"));
    // Still a link: replacing the file by a rename would have put a regular file in place of the
    // link itself.
    EXPECT_TRUE(fs::is_symlink(file));
}
