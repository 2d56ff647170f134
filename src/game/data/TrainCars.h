#pragma once

#include <array>
#include <string>

class BuildingStats;

// The train's four cars and their atmospheres. The building has one atmosphere; the train keeps one per car
// and swaps them as the ghost passes from car to car. A save packs the four into the train record's
// atmosphere as twenty digits, five a car (DDDdd: three of the whole part, two of the fraction, cut), and
// keeps them exactly beside it as well, since the last five digits lie beyond what the one number holds.
class TrainCars {
public:
    static constexpr int CARS = 4;
    static constexpr int ENGINE = 1, HAUNTED = 2, CAROUSEL = 3, CARNIVAL = 4;
    using Values = std::array<double, CARS>; // engine first
    static constexpr double START = 0.01;

    // The car at x in the building: a border belongs to the car on its right.
    static int carAt(double x);

    // The shortest text that reads back as the same number, in plain digits without an exponent.
    static std::string numberText(double value);
    // A car value's text as its five-digit group.
    static std::string roundString(const std::string& text);
    // The four values as the one packed number.
    static double pack(const Values& cars);

    // Into the record for a save: the packed form and the exact values.
    static void store(BuildingStats& record, const Values& cars);
    // Out of the record as a game starts: the exact values where the record has them and they agree with
    // what the packed form holds, else the packed form's, else (a packed form that cannot be read) every car
    // at the start value. Each choice that is not the record's own gives one log line.
    static Values load(const BuildingStats& record);
};
