#pragma once

#include "platform/services/TimerGroup.h"

#include <optional>
#include <string>
#include <vector>

namespace gw {

// The five texts of the rating prompt: its title, its message and its three buttons.
struct ReviewPromptTexts {
    std::string title, message, rateButton, laterButton, neverButton;
};

// Local stand-in for the phone's app-rating prompt. The player's answer to each prompt (emulated, and chosen
// by tests) is kept in the storage folder: the versions rated, and whether the player asked never to be asked
// again. A prompt shown while the current version is rated, or after "never", does not appear.
class ReviewPrompt {
public:
    enum class Answer { Rate, Later, Never, None };

    static ReviewPrompt& instance();
    // Drops the instance; the next one reads its state file again.
    static void reset();

    ReviewPrompt(const ReviewPrompt&) = delete;
    ReviewPrompt& operator=(const ReviewPrompt&) = delete;

    bool isSupported() const { return _supported; }
    void create(const std::string& storeID, const ReviewPromptTexts& texts);
    bool created() const { return _created; }
    const std::string& storeID() const { return _storeID; }
    bool isCurrentVersionRated() const;
    // Shows the prompt when it may appear; the player's answer comes later, through the timers.
    void show(const ReviewPromptTexts& texts);

    // Emulation: whether the device has the prompt, the version the application runs as, what the player
    // answers and after how long; the prompts that appeared, in order.
    void setSupported(bool supported) { _supported = supported; }
    void setAppVersion(std::string version) { _version = std::move(version); }
    const std::string& appVersion() const { return _version; }
    void setAnswer(Answer answer, double delayMs = 1000) {
        _answer = answer;
        _answerDelayMs = delayMs;
    }
    const std::vector<ReviewPromptTexts>& shown() const { return _shown; }
    bool isOpen() const { return _open; }
    bool neverAgain() const { return _never; }

private:
    ReviewPrompt();
    void load();
    void save() const;
    void answer(Answer answer);

    bool _supported = true;
    bool _created = false;
    std::string _storeID;
    ReviewPromptTexts _texts;
    std::string _version = "1.0";
    std::vector<std::string> _rated;
    bool _never = false;
    bool _open = false;
    Answer _answer = Answer::Later;
    double _answerDelayMs = 1000;
    std::vector<ReviewPromptTexts> _shown;
    TimerGroup _replies;
};

} // namespace gw
