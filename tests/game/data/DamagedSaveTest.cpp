#include "Amf3Stream.h"
#include "GameStatsFixture.h"

#include "framework/save/AbstractSaveMethod.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using S = OruGameStats;

namespace {
std::shared_ptr<gw::ByteArray> bytes(std::vector<uint8_t> b) {
    return std::make_shared<gw::ByteArray>(std::move(b));
}

// The start of a game record whose bytes end in the middle of its first member.
const std::vector<uint8_t>& anAmfRecordPrefix() {
    static const std::vector<uint8_t> prefix = [] {
        OruGameSave rec;
        auto all = *gw::amfEncodeRecord(rec);
        return std::vector<uint8_t>(all.begin(), all.begin() + static_cast<long>(all.size() / 2));
    }();
    return prefix;
}

// Slots held in memory whose set-aside always fails, as a full or read-only disk would make it.
class NoRoomSaveMethod : public AbstractSaveMethod {
public:
    explicit NoRoomSaveMethod(Slots& slots) : _slots(slots) {}
    std::optional<Slots> loadSlots() override { return _slots; }
    bool saveSlots(const Slots& slots) override {
        _slots = slots;
        return true;
    }
    bool setAsideSlot(int, const gw::ByteArray&) override { return false; }

private:
    Slots& _slots;
};
} // namespace

// The title screen loads the record and saves at once: whatever it could not read must survive that.
TEST_F(GameStatsTest, ASaveThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
    Amf3Stream notARecord;
    notARecord.string("not a game");
    Amf3Stream buildingAsRoot;
    buildingAsRoot.object(BuildingStats::ALIAS, {"people"}).integer(3);
    struct Case {
        const char* what;
        std::vector<uint8_t> slot;
    };
    const Case cases[] = {
        {"bytes that are no AMF3 value", {0x0A, 0x0B, 0x01, 0xFF, 0x13}},
        {"a value that is no record", notARecord.bytes},
        {"a record of another class", buildingAsRoot.bytes},
        {"a record cut short", anAmfRecordPrefix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager::flush(); // no save of the last case is still being written into the folder
        fs::remove_all(storage);
        fs::create_directories(storage);
        SaveManager::saveToSlot(bytes({7, 7}), 2);
        SaveManager::saveToSlot(bytes(c.slot), 1);
        newRun();

        gw::LogCapture log;
        S::load();
        EXPECT_TRUE(log.contains("[OruGameStats.load] the game record cannot be read"));
        EXPECT_FALSE(S::hasStartedGame);
        EXPECT_FALSE(S::museum);
        EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
        ASSERT_TRUE(S::save());

        std::string kept = contentOf(storage / "saveData.sav.slot1.damaged");
        EXPECT_EQ(std::vector<uint8_t>(kept.begin(), kept.end()), c.slot);
        auto fresh = storedRecord();
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(fresh->hasStarted);
        EXPECT_EQ(fresh->bestRankMurkholm, 2147483647);
        // The other slots stay as they were, and the next run reads the new record.
        newRun();
        ASSERT_TRUE(SaveManager::loadFromSlot(2));
        EXPECT_EQ(SaveManager::loadFromSlot(2)->data(), (std::vector<uint8_t>{7, 7}));
        gw::LogCapture again;
        S::load();
        EXPECT_FALSE(again.contains("cannot be read"));
    }

    // A second damaged record does not take the first one's place.
    SaveManager::saveToSlot(bytes({0x0A, 0x0B}), 1);
    newRun();
    S::load();
    S::save();
    EXPECT_EQ(contentOf(storage / "saveData.sav.slot1.damaged-2"), std::string("\x0A\x0B"));
}

TEST_F(GameStatsTest, ASaveFileThatCannotBeReadIsMovedAsideAndTheGameStartsAfresh) {
    put(storage / "saveData.sav", "\x09\x05garbage");
    newRun();
    S::load();
    EXPECT_FALSE(S::hasStartedGame);
    ASSERT_TRUE(S::save());
    EXPECT_EQ(contentOf(storage / "saveData.sav.damaged"), "\x09\x05garbage");
    ASSERT_TRUE(storedRecord());
}

TEST_F(GameStatsTest, ARecordThatCanNeitherBeReadNorKeptAsideIsNeverWrittenOver) {
    AbstractSaveMethod::Slots slots(2);
    slots[1] = bytes({0x0A, 0xFF});
    SaveManager::reset();
    SaveManager::setSaveMethod(std::make_unique<NoRoomSaveMethod>(slots));
    S::load();
    gw::LogCapture log;
    int post = 0;
    gw::ScopedConnection c = S::onPostSave.add([&] { ++post; });
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(S::save());
    EXPECT_EQ(post, 3) << "the listeners still restore what they packed";
    int notSaved = 0;
    for (const std::string& line : log.lines())
        if (line.find("[OruGameStats.save] not saved") == 0) ++notSaved;
    EXPECT_EQ(notSaved, 1) << "one line for the whole stretch, not one a save";
    EXPECT_EQ(slots[1]->data(), (std::vector<uint8_t>{0x0A, 0xFF}));
}

namespace {
// The bytes with the first stretch that reads `name` changed to read `damaged` (of the same length).
std::vector<uint8_t> renamed(std::vector<uint8_t> bytes, const std::string& name,
                             const std::string& damaged) {
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    EXPECT_NE(at, bytes.end()) << name;
    if (at != bytes.end()) std::copy(damaged.begin(), damaged.end(), at);
    return bytes;
}
} // namespace

// A byte flipped in a member's name or a value of the wrong type still decodes, to a record that lacks what
// the damaged member held. The title saves right after it loads: the record as it was must be kept first.
TEST_F(GameStatsTest, AMemberThatCannotBeSetIsLoggedAndTheRecordKeptAsideBeforeItIsWrittenOver) {
    newGame(S::TYPE_MURKHOLM);
    S::hasStartedGame = true;
    S::museum->regular = S::museum->people = 12;
    S::save();
    const std::vector<uint8_t> good = SaveManager::loadFromSlot(1)->data();

    Amf3Stream wrongType;
    wrongType.object(OruGameSave::ALIAS, {"ghostsFound", "hauntableUsage", "hasStarted"});
    wrongType.integer(4).array(2).endNamed().integer(3).string("seven").boolean(true);
    struct Case {
        const char* what;
        std::vector<uint8_t> slot;
        const char* named;
    };
    const Case cases[] = {
        {"a flipped name in the game record", renamed(good, "ship", "shiq"), "shiq"},
        {"a flipped name shared by every building", renamed(good, "regular", "regulas"), "regulas"},
        {"a list entry that is no count", wrongType.bytes, "hauntableUsage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager::flush(); // no save of the last case is still being written into the folder
        fs::remove_all(storage);
        fs::create_directories(storage);
        storeRecordBytes(c.slot);
        gw::LogCapture log;
        S::load();
        EXPECT_TRUE(log.contains(c.named)) << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(S::hasStartedGame);
        ASSERT_TRUE(S::save());
        std::string kept = contentOf(storage / "saveData.sav.slot1.damaged");
        EXPECT_EQ(std::vector<uint8_t>(kept.begin(), kept.end()), c.slot);
        // What the save wrote is whole: the next run reads it without a word.
        newRun();
        gw::LogCapture again;
        S::load();
        EXPECT_TRUE(again.lines().empty()) << again.lines().front();
        EXPECT_TRUE(S::hasStartedGame);
    }
}

// Each building record a decode makes comes with a lookup for every hauntable id: a stream of a few bytes
// per record must pay for those lookups too, or a small file takes gigabytes.
TEST_F(GameStatsTest, ASaveOfManyBuildingRecordsStaysWithinTheDecodesMemoryBudget) {
    const int records = 2000;
    Amf3Stream a;
    a.object(OruGameSave::ALIAS, {"padding"});
    a.array(static_cast<uint32_t>(records)).endNamed();
    a.object(BuildingStats::ALIAS, {});
    for (int i = 1; i < records; ++i)
        a.objectWithTraits(1);
    ASSERT_LT(a.bytes.size(), 5000u);

    std::string error;
    EXPECT_FALSE(gw::amfDecodeRecord<OruGameSave>(a.bytes, &error));
    EXPECT_NE(error.find("memory limit"), std::string::npos) << error;

    // A few such records are well within it.
    Amf3Stream few;
    few.object(OruGameSave::ALIAS, {"padding"});
    few.array(3).endNamed();
    few.object(BuildingStats::ALIAS, {});
    few.objectWithTraits(1).objectWithTraits(1);
    EXPECT_TRUE(gw::amfDecodeRecord<OruGameSave>(few.bytes, &error)) << error;

    storeRecordBytes(a.bytes);
    gw::LogCapture log;
    S::load();
    EXPECT_TRUE(log.contains("[OruGameStats.load] the game record cannot be read"));
}
