/*
 * Records what the achievement pop-up does to its clip, so that tests can check the final state
 * and the sequence. Cache and blend settings update their field without an entry in changes.
 */
#pragma once

#include "framework/apis/IAchievementPopupGraphic.h"

#include <string>
#include <vector>

// Stands in for the animation player of the pop-up clip: keeps its state and the order of the changes.
class PopupGraphicRecorder : public IAchievementPopupGraphic {
public:
    double alpha = 1;
    bool visible = true;
    double x = 0, y = 0;
    // Holds numbers and labels alike as text: a jump to frame 3 leaves "3".
    std::string frame = "none";
    bool cached = false;
    bool grouped = false;
    std::vector<std::string> changes;

    void setAlpha(double a) override {
        alpha = a;
        // Notes just the two ends of a fade. A step such as 0.5 updates alpha alone, so the list
        // does not depend on how many steps a fade takes.
        if (a == 0 || a == 1) changes.push_back("alpha " + std::to_string(static_cast<int>(a)));
    }
    void setVisible(bool v) override {
        visible = v;
        changes.push_back(v ? "show" : "hide");
    }
    void setPosition(double px, double py) override {
        x = px;
        y = py;
        // The text drops the fraction, so 12.7 is noted as 12, while x and y keep the exact
        // values.
        changes.push_back("at " + std::to_string(static_cast<int>(px)) + "," +
                          std::to_string(static_cast<int>(py)));
    }
    void gotoAndStop(int f) override {
        frame = std::to_string(f);
        changes.push_back("frame " + frame);
    }
    void gotoAndStop(const std::string& label) override {
        frame = label;
        changes.push_back("frame " + label);
    }
    void setCacheAsBitmap(bool c) override { cached = c; }
    void setGroupBlend(bool g) override { grouped = g; }
};
