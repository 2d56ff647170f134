/*
 * Converts the four car atmospheres to and from the single number a building record can hold.
 * Saving turns each value into text, cuts it to a digit group and joins the groups; loading
 * restores the lost leading zeros, splits the digits again and uses them to judge the exact values
 * stored beside them.
 */
#include "game/data/TrainCars.h"

#include "game/data/BuildingStats.h"
#include "platform/runtime/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int GROUP = 5;
constexpr int DIGITS = TrainCars::CARS * GROUP;
// Four groups of 00001, each 000.01, the START value of a car.
constexpr const char* NEW_GAME = "00001000010000100001";

// The record's four exact members, engine first.
constexpr std::optional<double> BuildingStats::*EXACT[TrainCars::CARS] = {
    &BuildingStats::atmosphereEngine, &BuildingStats::atmosphereHaunted, &BuildingStats::atmosphereCarousel,
    &BuildingStats::atmosphereCarnival};

// The car values of twenty digits, or none when a group is no car value.
std::optional<TrainCars::Values> groups(const std::string& text) {
    // Rejects any other length, and below any sign, point or letter, so text such as "NaN" never
    // becomes a car value.
    if (text.size() != DIGITS) return std::nullopt;
    TrainCars::Values cars{};
    for (int c = 0; c < TrainCars::CARS; ++c) {
        int value = 0;
        for (int i = 0; i < GROUP; ++i) {
            const char d = text[c * GROUP + i];
            if (d < '0' || d > '9') return std::nullopt;
            value = value * 10 + (d - '0');
        }
        // 10000 stands for 100.00, the highest atmosphere.
        if (value > 10000) return std::nullopt;
        // "01250" is read as "012.50", giving 12.5.
        cars[c] =
            std::strtod((text.substr(c * GROUP, 3) + "." + text.substr(c * GROUP + 3, 2)).c_str(), nullptr);
    }
    return cars;
}

} // namespace

// Returns car numbers from 1, whereas Values and EXACT are indexed from 0.
int TrainCars::carAt(double x) {
    if (x < -2350) return ENGINE;
    if (x < -550) return HAUNTED;
    if (x < 930) return CAROUSEL;
    return CARNIVAL;
}

std::string TrainCars::numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Room for any finite double in fixed notation, which takes fewer than 330 characters, so the
    // conversion cannot run out of space.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// The fraction is cut, not rounded: "12.345" gives "01234", and "7.5" gives "00750".
std::string TrainCars::roundString(const std::string& text) {
    const size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    while (whole.size() < 3)
        whole.insert(0, "0");
    std::string fraction;
    if (dot != std::string::npos) {
        fraction = text.substr(dot + 1, 2);
        while (fraction.size() < 2)
            fraction += "0";
    }
    std::string group = whole + fraction;
    // Supplies the two fraction digits when the text has no point: "100" gives "10000".
    while (group.size() < GROUP)
        group += "0";
    return group;
}

// {12.5, 0.01, 100, 7.25} joins to 01250000011000000725. As a number it loses the leading zero,
// and its last digits may change, since a double holds only about 16.
double TrainCars::pack(const Values& cars) {
    std::string text;
    for (double v : cars)
        text += roundString(numberText(v));
    return std::strtod(text.c_str(), nullptr);
}

void TrainCars::store(BuildingStats& record, const Values& cars) {
    record.setAtmosphere(pack(cars));
    for (int c = 0; c < CARS; ++c)
        record.*EXACT[c] = cars[c];
}

TrainCars::Values TrainCars::load(const BuildingStats& record) {
    std::string text = numberText(record.atmosphere());
    gw::logLine("Directly loaded: " + text);
    // A fresh record holds plain 0.01, not a packed number; this must be caught before the
    // padding.
    if (text == "0.01") text = NEW_GAME;
    const bool tooLong = text.size() > DIGITS;
    // Puts back the leading zeros the number dropped, so that each car's group starts at a
    // multiple of five.
    while (text.size() < DIGITS)
        text.insert(0, "0");
    gw::logLine("Loaded atmosphere: " + text);

    const std::optional<Values> packed = tooLong ? std::nullopt : groups(text);
    if (!packed) {
        gw::logLine("[TrainCars.load] the train's stored atmosphere " + numberText(record.atmosphere()) +
                    " is no packed form of its cars; every car starts at " + numberText(START));
        return {START, START, START, START};
    }
    // The exact values count only as a full set; if one is absent, the packed form is used.
    bool present = true;
    for (auto member : EXACT)
        present = present && (record.*member).has_value();
    if (!present) return *packed;

    Values exact{};
    bool agree = true;
    for (int c = 0; c < CARS; ++c) {
        exact[c] = *(record.*EXACT[c]);
        // A NaN fails this too. The last car gets only this range test.
        agree = agree && exact[c] >= 0 && exact[c] <= 100;
        // The packed form holds the first three cars whole.
        if (c < CARS - 1) agree = agree && roundString(numberText(exact[c])) == text.substr(c * GROUP, GROUP);
    }
    if (agree) return exact;
    gw::logLine("[TrainCars.load] the train's exact car atmospheres do not agree with its packed one; the "
                "packed form is taken");
    return *packed;
}
