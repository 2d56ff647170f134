/*
 * Checks the achievement and highscore base classes and the achievement service that keeps
 * progress in the local key-value store. Time is the manual clock of the fixture, so an answer
 * comes when advance has moved the clock on by the 10 ms that the local service waits. Callbacks
 * collect what was reported, and the tests then compare it with the records and with the stored
 * entries. Submissions go by an achievement's name, while its entry is kept under
 * achievementsData/ followed by its id.
 */
#include "PopupGraphicRecorder.h"
#include "ServicesFixture.h"

#include "framework/apis/AbstractCloudSaves.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/AchievementPopupOverlay.h"
#include "framework/apis/LocalAchievements.h"
#include "platform/runtime/Log.h"

#include <fstream>
#include <functional>
#include <stdexcept>

using namespace gw;

using AchievementsTest = ServicesFixture;

// The exact text matters as well as the type, since it tells which service forgot to override
// which operation. An exception that is not a std::logic_error leaves the loop and fails the test
// by itself.
TEST_F(AchievementsTest, BaseOperationsThatServicesSupplyThrow) {
    AbstractAchievements achievements;
    AbstractHighscores highscores;
    AbstractCloudSaves cloud;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { achievements.loadAchievements(); },
         "[AbstractAchievements.loadAchievements] Abstract implementation"},
        {[&] { achievements.submitAchievement("a"); },
         "[AbstractAchievements.submitAchievement] Abstract implementation"},
        {[&] { highscores.submitHighscore(1, "b"); },
         "[AbstractHighscores.submitHighscore] Abstract implementation"},
        {[&] { cloud.load(); }, "[AbstractCloudSaves.load] Abstract implementation"},
        {[&] { cloud.save(1); }, "[AbstractCloudSaves.save] Abstract implementation"},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            // Reached when the call returns normally, so a base operation that quietly does
            // nothing fails the test too.
            ADD_FAILURE() << text << " did not throw";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

// A second registration under a known name reuses the record object, so pointers that callers hold
// stay valid. Its progress and hidden flag go back to their defaults, and the lookup by id moves
// from g1 to g2.
TEST_F(AchievementsTest, RegisteringAgainRenewsTheRecordInItsPlace) {
    LocalAchievements a;
    a.addAchievement("ghostly", "g1");
    a.addAchievement("haunter", "h1");
    AchievementData* ghostly = a.getByName("ghostly");
    ASSERT_TRUE(ghostly);
    ghostly->progress = 1;
    ghostly->isHidden = true;

    a.addAchievement("ghostly", "g2");
    a.addAchievement("haunter", "h1");
    ASSERT_EQ(a.achievementsList().size(), 2u);
    EXPECT_EQ(a.achievementsList()[0].get(), ghostly);
    EXPECT_EQ(ghostly->progress, 0);
    EXPECT_FALSE(ghostly->isHidden);
    EXPECT_EQ(a.getByID("g2"), ghostly);
    EXPECT_EQ(a.getByID("g1"), nullptr);
    EXPECT_EQ(a.getByID("h1"), a.getByName("haunter"));
    EXPECT_EQ(a.getByName("nobody"), nullptr);
}

// The first service goes out of scope and the store is reset before the second one starts, so the
// values can come back from the file alone.
TEST_F(AchievementsTest, LocalProgressIsStoredAndReadBackInALaterRun) {
    {
        LocalAchievements a;
        a.addAchievement("ghostly", "g1");
        a.addAchievement("haunter", "h1");
        a.addAchievement("spooker", "s1");
        a.submitAchievement("ghostly", 1);
        a.submitAchievement("haunter", 0.5);
    }
    KeyValueStore::reset(); // the next run reads the store's file again
    LocalAchievements a;
    a.addAchievement("ghostly", "g1");
    a.addAchievement("haunter", "h1");
    a.addAchievement("spooker", "s1");
    std::vector<int64_t> loadedAt;
    a.loadAchievements().add([&](bool ok) {
        EXPECT_TRUE(ok);
        loadedAt.push_back(Clock::now());
    });
    advance(100);
    // The clock starts at 0 and runs to 100, so the single entry 10 shows both when the answer
    // came and that it came once.
    EXPECT_EQ(loadedAt, (std::vector<int64_t>{10}));
    EXPECT_EQ(a.getByName("ghostly")->progress, 1);
    EXPECT_EQ(a.getByName("haunter")->progress, 0.5);
    // Nothing was submitted for this one. An absent entry leaves the progress at 0 and does not
    // turn the load into a failure.
    EXPECT_EQ(a.getByName("spooker")->progress, 0);
}

TEST_F(AchievementsTest, LocalSubmitStoresAnyProgressAndShowsOnlyUnlocks) {
    struct Case {
        const char* name;
        double progress;
        std::optional<std::string> stored; // none: no entry
        std::vector<std::string> submitted;
        std::size_t queued;
    };
    const Case cases[] = {
        {"ghostly", 0.5, "0.5", {"ghostly"}, 0},
        {"ghostly", 1, "1", {"ghostly"}, 1},
        {"nobody", 1, std::nullopt, {}, 0},
    };
    for (const auto& c : cases) {
        // The cases share one store. Without this, the "1" written by the second case would still
        // be there when the third expects no entry.
        KeyValueStore::remove("achievementsData/g1");
        PopupGraphicRecorder graphic;
        // Declared before the service, which keeps a plain pointer to it, so that the pop-up is
        // destroyed after the service.
        AchievementPopupOverlay popup(graphic, AchievementPopupOverlay::TOP_RIGHT, 112, 49);
        LocalAchievements a;
        a.popup = &popup;
        a.addAchievement("ghostly", "g1");
        std::vector<std::string> submitted;
        a.submitAchievement(c.name, c.progress).add([&](const std::string& n) { submitted.push_back(n); });
        advance(9);
        EXPECT_TRUE(submitted.empty()) << c.progress;
        advance(1);
        EXPECT_EQ(submitted, c.submitted) << c.name << " " << c.progress;
        auto entry = KeyValueStore::get("achievementsData/g1");
        // The entry holds the progress as decimal text: 0.5 is the three characters "0.5", and 1
        // is "1" without a fraction.
        EXPECT_EQ(entry ? std::optional<std::string>(std::string(entry->begin(), entry->end()))
                        : std::nullopt,
                  c.stored)
            << c.name << " " << c.progress;
        EXPECT_EQ(popup.queue().size(), c.queued) << c.name << " " << c.progress;
    }
}

// The bytes "xy" are no number, so that record keeps 0 while the entry after it is still read, and
// the load as a whole reports true.
TEST_F(AchievementsTest, DamagedLocalEntryIsSkippedWithOneLine) {
    KeyValueStore::set("achievementsData/g1", {'x', 'y'});
    KeyValueStore::set("achievementsData/h1", {'1'});
    LocalAchievements a;
    a.addAchievement("ghostly", "g1");
    a.addAchievement("haunter", "h1");
    LogCapture log;
    bool loaded = false;
    a.loadAchievements().add([&](bool ok) { loaded = ok; });
    advance(10);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(a.getByName("ghostly")->progress, 0);
    EXPECT_EQ(a.getByName("haunter")->progress, 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AchievementsTest, LocalSubmitThatCannotBeStoredIsReportedAsFailed) {
    // A regular file at the folder's path makes it impossible to create anything below it, so the
    // write has to fail.
    std::ofstream(dir.string() + "-blocker") << "a file where the storage folder should be";
    Files::setStorageDir(dir.string() + "-blocker");
    KeyValueStore::reset();
    LocalAchievements a;
    a.addAchievement("ghostly", "g1");
    std::vector<std::string> submitted;
    a.submitAchievement("ghostly").add([&](const std::string& n) { submitted.push_back(n); });
    advance(10);
    // Failure uses the same event as success, with an empty name in place of the achievement's.
    EXPECT_EQ(submitted, (std::vector<std::string>{""}));
    // The blocker lies beside dir and not inside it, so TearDown would leave it behind.
    std::filesystem::remove(dir.string() + "-blocker");
}
