#pragma once

#include "platform/services/ServiceBehaviour.h"
#include "platform/services/TimerGroup.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gw {

struct GameAchievement {
    static constexpr int STATE_UNLOCKED = 0;
    static constexpr int STATE_REVEALED = 1;
    static constexpr int STATE_HIDDEN = 2;
    static constexpr int TYPE_STANDARD = 0;
    static constexpr int TYPE_INCREMENTAL = 1;

    std::string id;
    int state = STATE_REVEALED;
    int type = TYPE_STANDARD;
    int currentSteps = 0;
    int totalSteps = 0;
};

inline constexpr int SERVICE_STATUS_OK = 0;
inline constexpr int SERVICE_STATUS_FAILED = -1;

struct AchievementsLoadResult {
    int status = SERVICE_STATUS_OK;
    std::vector<GameAchievement> achievements;
};

struct AchievementUnlockResult {
    int status = SERVICE_STATUS_OK;
    std::string id;
};

struct ScoreSubmitResult {
    int status = SERVICE_STATUS_OK;
};

// Local stand-in for the phone's native online game service: connecting needs an account signed in for games
// (GoogleSignIn); achievements and scores are kept in the storage folder; the native achievements and board
// windows are emulated as an open window that the player dismisses after a while. Answers arrive later,
// through the timers, like the native events.
class PlayGames {
public:
    enum class Op {
        Connect,
        LoadAchievements,
        Unlock,
        SubmitScore,
        AchievementsWindow,
        LeaderboardWindow,
        Count
    };
    enum class Window { None, Achievements, Leaderboard };

    static PlayGames& instance();
    // Drops the instance: pending answers are cancelled and the next instance reads its state file again.
    static void reset();

    PlayGames(const PlayGames&) = delete;
    PlayGames& operator=(const PlayGames&) = delete;

    void connect();
    bool isConnected() const { return _connected; }
    void loadAchievements(bool forceReload);
    void unlockAchievement(const std::string& id, bool immediate);
    void submitScore(const std::string& boardId, int64_t score, const std::string& scoreTag, bool immediate);
    void showAchievements();
    // timeSpan: 0 daily, 1 weekly, 2 all time.
    void showLeaderboard(const std::string& boardId, int timeSpan);

    Signal<> connected;
    Signal<const std::string&> connectFailed;
    Signal<const AchievementsLoadResult&> achievementsLoaded;
    Signal<const AchievementUnlockResult&> achievementUnlocked;
    Signal<const ScoreSubmitResult&> scoreSubmitted;
    Signal<> achievementsWindowDismissed;
    Signal<const std::string&> achievementsWindowFailed;
    Signal<> leaderboardWindowDismissed;
    Signal<const std::string&> leaderboardWindowFailed;

    // Emulation: how each request is answered; the service's catalogue of achievements (an unlocked id that
    // is not in it joins it); the scores submitted per board; the requests received in order; the window
    // shown.
    ServiceBehaviour& behaviour(Op op) { return _behaviours[static_cast<int>(op)]; }
    void defineAchievement(const GameAchievement& achievement);
    std::optional<GameAchievement> achievement(const std::string& id) const;
    std::vector<int64_t> scores(const std::string& boardId) const;
    const std::vector<std::string>& calls() const { return _calls; }
    // The banners the service showed over the game, one per achievement as it unlocked, in order.
    const std::vector<std::string>& unlockBanners() const { return _banners; }
    Window openWindow() const { return _window; }
    // The player closes the window that is open.
    void dismissWindow();

private:
    PlayGames();
    void load();
    void save() const;
    GameAchievement* find(const std::string& id);
    void openWindowFor(Window window, Op op, bool canOpen);
    void closeWindow(bool failed, const std::string& reason);

    bool _connected = false;
    std::vector<GameAchievement> _achievements;
    std::map<std::string, std::vector<int64_t>> _scores;
    ServiceBehaviour _behaviours[static_cast<int>(Op::Count)];
    std::vector<std::string> _calls;
    std::vector<std::string> _banners;
    Window _window = Window::None;
    TimerHandle _windowTimer;
    TimerGroup _replies;
};

} // namespace gw
