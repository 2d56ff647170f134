#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace gw;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gw-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "app");
        Files::setAppDir(dir / "app");
        Files::setStorageDir(dir / "storage");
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
    };
    for (const auto& c : cases) {
        auto p = Files::resolveAppUrl(c.url);
        if (c.expected) {
            ASSERT_TRUE(p) << c.url;
            EXPECT_EQ(*p, dir / "app" / c.expected) << c.url;
        } else {
            EXPECT_FALSE(p) << c.url;
        }
    }
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    auto target = dir / "storage" / "sub" / "file.bin";
    ASSERT_TRUE(Files::writeAtomic(target, {1, 2, 3}));
    ASSERT_TRUE(Files::writeAtomic(target, {4, 5}));
    EXPECT_EQ(*Files::readAll(target), (Bytes{4, 5}));
    EXPECT_EQ(Files::list(target.parent_path()).size(), 1u);
    EXPECT_FALSE(Files::readAll(dir / "missing"));
    EXPECT_FALSE(Files::readAll(dir / "storage")); // a folder is no file
}

TEST_F(FilesTest, KeyValueStorePersistsAndSetsADamagedFileAside) {
    ASSERT_TRUE(KeyValueStore::set("achievementsData", {9, 8, 7}));
    ASSERT_TRUE(KeyValueStore::set("other", {}));
    KeyValueStore::reset();
    EXPECT_EQ(*KeyValueStore::get("achievementsData"), (Bytes{9, 8, 7}));
    EXPECT_TRUE(KeyValueStore::get("other"));
    EXPECT_TRUE(KeyValueStore::remove("other"));
    EXPECT_FALSE(KeyValueStore::get("other"));

    auto file = Files::storageDir() / "keyvalue.store";
    auto bytes = *Files::readAll(file);
    bytes.resize(bytes.size() - 2); // cut mid-value
    ASSERT_TRUE(Files::writeAtomic(file, bytes));
    KeyValueStore::reset();
    EXPECT_FALSE(KeyValueStore::get("achievementsData"));
    EXPECT_TRUE(Files::exists(Files::storageDir() / "keyvalue.store.damaged"));
}
