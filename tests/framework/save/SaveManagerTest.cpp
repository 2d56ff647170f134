/*
 * Checks saving and loading of numbered slots, from the calls down to the bytes on disk. The
 * manager keeps all slots in one array and hands the whole array to its save method, which writes
 * it as a single AMF3 file. Writing may finish after saveToSlot returns, so a test calls flush()
 * before it looks at the file. newRun() stands for a restart: it drops what is in memory, and the
 * next load reads the file.
 */
#include "framework/save/SaveManager.h"
#include "framework/files/TempFolders.h"
#include "framework/save/FileSaveMethod.h"

#include "platform/bytes/Amf.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
std::shared_ptr<gw::ByteArray> bytes(std::vector<uint8_t> b) {
    return std::make_shared<gw::ByteArray>(std::move(b));
}
} // namespace

class SaveSlots : public TempFolders {
protected:
    void SetUp() override {
        TempFolders::SetUp();
        newRun();
    }
    void TearDown() override {
        // The manager goes first, while the folder its save method writes to still exists.
        SaveManager::reset();
        TempFolders::TearDown();
    }
    // What the next start of the game sees: nothing in memory, the file on disk.
    void newRun() {
        // The reset also removes the save method, so a new one has to be set after it.
        SaveManager::reset();
        SaveManager::setSaveMethod(std::make_unique<FileSaveMethod>());
    }
    fs::path saveFile() const { return storage / "saveData.sav"; }
    // The file as the writer leaves it once every save handed to it is done.
    std::vector<uint8_t> fileBytes() const {
        // Without the flush this could read the file as it was before the last save.
        SaveManager::flush();
        std::string s = contentOf(saveFile());
        return std::vector<uint8_t>(s.begin(), s.end());
    }
};

TEST_F(SaveSlots, AFirstSaveWritesTheWholeListWithTheEmptySlotZero) {
    EXPECT_FALSE(SaveManager::loadFromSlot(1));
    // Looking for a slot must not create the file.
    EXPECT_FALSE(fs::exists(saveFile()));
    auto record = bytes({1, 2, 3});
    ASSERT_TRUE(SaveManager::saveToSlot(record, 1));
    EXPECT_EQ(SaveManager::loadFromSlot(1), record); // the very array saved

    auto doc = gw::amfDecode(fileBytes());
    ASSERT_TRUE(doc && doc->value.asArray());
    const auto& dense = doc->value.asArray()->dense;
    // The slot number is the array index, so a save to slot 1 gives two entries, with slot 0
    // undefined.
    ASSERT_EQ(dense.size(), 2u);
    EXPECT_TRUE(dense[0].isUndefined());
    ASSERT_TRUE(dense[1].asByteArray());
    EXPECT_EQ(dense[1].asByteArray()->data(), record->data());
}

TEST_F(SaveSlots, EachSaveReplacesTheFileWholeAndTheNextRunReadsIt) {
    SaveManager::saveToSlot(bytes({1}), 1);
    SaveManager::flush();
    std::string first = contentOf(saveFile());
    // The link is a second name for the same file on disk, so a rewrite in place would show up
    // here too.
    fs::create_hard_link(saveFile(), storage / "before");
    SaveManager::saveToSlot(bytes({2, 2}), 1);
    SaveManager::flush();

    // A new file was renamed over the old one: the old file's content is untouched, never rewritten in place.
    EXPECT_EQ(contentOf(storage / "before"), first);
    EXPECT_NE(contentOf(saveFile()), first);
    EXPECT_FALSE(fs::exists(storage / "saveData.sav.tmp"));

    newRun();
    auto slot = SaveManager::loadFromSlot(1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->data(), (std::vector<uint8_t>{2, 2}));
    // An undefined entry and a number past the end of the list both load as null.
    EXPECT_FALSE(SaveManager::loadFromSlot(0));
    EXPECT_FALSE(SaveManager::loadFromSlot(7));
}

TEST_F(SaveSlots, ADamagedFileIsSetAsideAndNeverWrittenOver) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"not AMF3", "this is no save file"},
        {"truncated", std::string("\x09\x05\x01\x0C\x07\x01", 6)},
        {"not an array", std::string("\x06\x05hi", 4)},
    };
    for (const auto& c : cases) {
        // The save from the previous round must be finished before the folder is cleared, or it
        // could put its file into the new round.
        SaveManager::flush();
        fs::remove_all(storage);
        fs::create_directories(storage);
        put(saveFile(), c.content);
        newRun();
        gw::LogCapture log;
        EXPECT_FALSE(SaveManager::loadFromSlot(1)) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_FALSE(fs::exists(saveFile())) << c.what;
        EXPECT_EQ(contentOf(storage / "saveData.sav.damaged"), c.content) << c.what;

        // Saving works again at once because the damaged file was moved away, not copied, which
        // left its name free.
        ASSERT_TRUE(SaveManager::saveToSlot(bytes({5}), 1)) << c.what; // the game goes on with a new file
        EXPECT_EQ(contentOf(storage / "saveData.sav.damaged"), c.content) << c.what;
    }

    // Waits for the last save of the loop, which could otherwise replace the damaged content put
    // here.
    SaveManager::flush();
    put(saveFile(), "damaged again");
    newRun();
    SaveManager::loadFromSlot(1);
    // The first name is taken by the last round's file, so a number is added and both damaged
    // files survive.
    EXPECT_EQ(contentOf(storage / "saveData.sav.damaged-2"), "damaged again");
    EXPECT_EQ(contentOf(storage / "saveData.sav.damaged"), cases[2].content);
}

TEST_F(SaveSlots, AFileThatCannotBeMovedAsideTurnsSavingOff) {
    fs::create_directories(saveFile() / "inside");                 // a folder in the file's place, not empty
    fs::create_directories(storage / "saveData.sav.damaged/busy"); // and the set-aside name taken by a folder
    // Takes the numbered names from 2 to 999 as well. Each folder has something in it, because a
    // rename may replace an empty folder.
    for (int n = 2; n < 1000; ++n)
        fs::create_directories(storage / ("saveData.sav.damaged-" + std::to_string(n)) / "x");
    newRun();
    gw::LogCapture log;
    EXPECT_FALSE(SaveManager::loadFromSlot(1));
    // The save is refused, since writing would destroy data that could not be set aside.
    EXPECT_FALSE(SaveManager::saveToSlot(bytes({1}), 1));
    EXPECT_TRUE(fs::is_directory(saveFile() / "inside"));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SaveSlots, ReadsSlotsFromEitherPartOfTheArray) {
    // dense [undefined], then slot 3 under its decimal name and a slot number far past the limit
    std::string file("\x09\x03", 2);
    // The literals are split because a hex escape would swallow a digit that follows it. The
    // explicit lengths matter for the last piece, which holds a zero byte where a plain C string
    // would end.
    file += std::string("\x03"
                        "3"
                        "\x0C\x03\x07",
                        5);
    file += std::string("\x15"
                        "9999999999"
                        "\x0C\x03\x08",
                        14);
    file += std::string("\x01\x00", 2);
    // SetUp has already set the save method, so this works only because the file is not read
    // before the first load.
    put(saveFile(), file);
    auto slot = SaveManager::loadFromSlot(3);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->data(), (std::vector<uint8_t>{7}));
    EXPECT_FALSE(SaveManager::loadFromSlot(0));
}

TEST_F(SaveSlots, KeepsTheListUnderItsLocation) {
    SaveManager::reset();
    SaveManager::setSaveMethod(std::make_unique<FileSaveMethod>("other"));
    SaveManager::saveToSlot(bytes({1}), 2);
    SaveManager::flush();
    EXPECT_TRUE(fs::exists(storage / "other.sav"));
    EXPECT_FALSE(fs::exists(saveFile()));

    gw::LogCapture log;
    // Slot numbers are checked before anything is stored: a negative or very large one is refused
    // and logged.
    EXPECT_FALSE(SaveManager::saveToSlot(bytes({1}), -1));
    EXPECT_FALSE(SaveManager::saveToSlot(bytes({1}), 100000));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SaveSlots, WithoutAMethodTheSlotsLiveInMemoryOnly) {
    SaveManager::reset();
    auto record = bytes({4});
    // Having no save method is not an error: the save reports success, but nothing reaches the
    // disk.
    EXPECT_TRUE(SaveManager::saveToSlot(record, 1));
    EXPECT_EQ(SaveManager::loadFromSlot(1), record);
    EXPECT_TRUE(gw::Files::list(storage).empty());
}
