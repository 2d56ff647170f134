/*
 * Checks how four per-car atmosphere values travel through a save, as one packed number and as
 * exact values stored beside it. The fixture starts a train game and hooks the pre-save signal, so
 * that a save writes `cars` into the train's record; `reloaded()` unhooks it, starts a new run and
 * reads the record back. Tests of older or damaged data plant a record of their own instead. Log
 * lines starting with [TrainCars.load] tell a rejected reading from one taken as it stood.
 */
#include "game/data/TrainCars.h"
#include "GameStatsFixture.h"
#include "game/data/BuildingStats.h"
#include "platform/runtime/Log.h"
#include "platform/signal/Signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using S = OruGameStats;
using Values = TrainCars::Values;
constexpr double START = TrainCars::START;

// The train's statistics through the save file: every save stores the cars as the train screen does.
class TrainCarsTest : public GameStatsTest {
protected:
    Values cars{START, START, START, START};

    void SetUp() override {
        GameStatsTest::SetUp();
        // The handler below dereferences S::train, so the train game has to exist before a save
        // can fire it.
        newGame(S::TYPE_TRAIN);
        _pre = S::onPreSave.add([this] { TrainCars::store(*S::train, cars); });
    }
    // A new run reads the file back; the cars as the train screen takes them from the record.
    Values reloaded() {
        // The handler goes first: a save fired after this point would write `cars` over the record
        // under test.
        _pre.disconnect();
        newRun();
        S::gameType = S::TYPE_TRAIN;
        S::load();
        EXPECT_TRUE(S::train);
        return S::train ? TrainCars::load(*S::train) : Values{};
    }
    // A record of an older writer: the packed number alone.
    static void storePacked(double packed) {
        OruGameSave rec;
        BuildingStats train(40, 0);
        train.setAtmosphere(packed);
        // The record only points at the local `train`, which has to live until storeRecord
        // returns.
        rec.train = &train;
        rec.hasStartedTrain = true;
        storeRecord(rec);
    }
    static int lines(const gw::LogCapture& log, const std::string& start) {
        int n = 0;
        for (const std::string& l : log.lines())
            n += l.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    gw::ScopedConnection _pre;
};

} // namespace

TEST_F(TrainCarsTest, ACarIsTheOneRightOfTheBorderItStandsOn) {
    struct Case {
        double x;
        int car;
    };
    for (Case c : {Case{-3400, 1}, Case{-2350.001, 1}, Case{-2350, 2}, Case{-550.001, 2}, Case{-550, 3},
                   Case{929.999, 3}, Case{930, 4}, Case{2820, 4}}) {
        EXPECT_EQ(TrainCars::carAt(c.x), c.car) << c.x;
    }
}

TEST_F(TrainCarsTest, EachCarPacksAsFiveDigitsCutNotRoundedAndThePackedTextHasNoExponent) {
    struct Case {
        double value;
        const char* group;
    };
    // 45.678 becomes 4567 hundredths, its 8 cut off, and is padded to five digits; 100 fills all
    // five.
    for (Case c : {Case{45.678, "04567"}, Case{100, "10000"}, Case{0.01, "00001"}, Case{0, "00000"},
                   Case{7, "00700"}, Case{99.999, "09999"}, Case{5.5, "00550"}}) {
        EXPECT_EQ(TrainCars::roundString(TrainCars::numberText(c.value)), c.group) << c.value;
    }
    EXPECT_EQ(TrainCars::numberText(45.678), "45.678");
    struct Packed {
        Values cars;
        const char* first15;
    };
    for (Packed p : {Packed{{100, 100, 100, 100}, "100001000010000"},
                     Packed{{0.01, 0.01, 0.01, 0.01}, "000010000100001"},
                     Packed{{45.678, 3.2, 0, 77}, "045670032000000"}}) {
        std::string text = TrainCars::numberText(TrainCars::pack(p.cars));
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        // A number drops its leading zeros: four cars at 0.01 give the 16 digits 1000010000100001.
        // Padding to twenty puts each car's group back in its place.
        while (text.size() < 20)
            text.insert(0, "0");
        EXPECT_EQ(text.size(), 20u);
        // Doubles near 1e19 lie 2048 apart, so the fourth car's group loses digits and only the
        // first three are compared.
        EXPECT_EQ(text.substr(0, 15), p.first15);
    }
}

TEST_F(TrainCarsTest, EveryCarComesBackExactlyThroughASaveAndALoad) {
    // The packed number would bring 45.678 back as 45.67, so equality shows that the exact values
    // were read.
    cars = {45.678, 12.3456, 99.99, 77.7777};
    ASSERT_TRUE(S::save());
    gw::LogCapture log;
    EXPECT_EQ(reloaded(), cars);
    EXPECT_TRUE(log.contains("Directly loaded: "));
    EXPECT_TRUE(log.contains("Loaded atmosphere: 045670123409999"));
    EXPECT_EQ(lines(log, "[TrainCars.load]"), 0);
}

TEST_F(TrainCarsTest, AnOlderPackedSaveAndANewGameAreRead) {
    {
        storePacked(TrainCars::pack({45.67, 12.34, 99.99, 77.77}));
        gw::LogCapture log;
        const Values read = reloaded();
        EXPECT_EQ((std::array<double, 3>{read[0], read[1], read[2]}),
                  (std::array<double, 3>{45.67, 12.34, 99.99}));
        EXPECT_GE(read[3], 0);
        EXPECT_LE(read[3], 100);
        EXPECT_EQ(lines(log, "[TrainCars.load]"), 0);
    }
    {
        // A reset train record stands for every car at the start.
        storePacked(BuildingStats().atmosphere());
        gw::LogCapture log;
        EXPECT_EQ(reloaded(), (Values{START, START, START, START}));
        EXPECT_TRUE(log.contains("Directly loaded: 0.01"));
        EXPECT_TRUE(log.contains("Loaded atmosphere: 00001000010000100001"));
    }
    {
        // Exact values that the packed form does not hold are not the train's: the packed form wins.
        OruGameSave rec;
        BuildingStats train(40, 0);
        TrainCars::store(train, {10, 20, 30, 40});
        // 25 matches none of the four cars just stored, so the exact values now contradict the
        // packed number.
        train.atmosphereHaunted = 25;
        rec.train = &train;
        storeRecord(rec);
        gw::LogCapture log;
        const Values read = reloaded();
        EXPECT_EQ(read[1], 20);
        EXPECT_EQ(lines(log, "[TrainCars.load]"), 1);
    }
}

TEST_F(TrainCarsTest, ADamagedPackedValueStartsEveryCarAfresh) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 20001 pads to a last group of 200.01, above 100, with zeros for the other cars; still all
    // four go back to START, not just the bad one.
    for (double packed : {1e20, nan, -5.0, 10001000010000100001.0, 45.5, 20001.0}) {
        SCOPED_TRACE(TrainCars::numberText(packed));
        storePacked(packed);
        gw::LogCapture log;
        EXPECT_EQ(reloaded(), (Values{START, START, START, START}));
        EXPECT_EQ(lines(log, "[TrainCars.load]"), 1);
    }
}

TEST_F(TrainCarsTest, AResetAndANewGameClearTheExactCars) {
    cars = {1, 2, 3, 4};
    ASSERT_TRUE(S::save());
    // Asserted before the new game, so that the empty fields afterwards show clearing and not
    // values that were never written.
    ASSERT_TRUE(S::train->atmosphereCarnival);
    newGame(S::TYPE_TRAIN);
    EXPECT_FALSE(S::train->atmosphereEngine);
    EXPECT_FALSE(S::train->atmosphereCarnival);
    EXPECT_DOUBLE_EQ(S::train->atmosphere(), START);
}
