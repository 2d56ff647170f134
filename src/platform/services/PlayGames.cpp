/*
 * Emulates an online game service in process: a request is written to the call log, its configured
 * behaviour is read, and the answer is scheduled in _replies and dispatched through a signal.
 * Outcome, status and delay are fixed when the request is made. The connection is checked when the
 * answer runs, except for windows, which check it at the request. Achievements and scores live in
 * memory; the constructor reads them from the state file, and a change writes them back whole.
 */
#include "platform/services/PlayGames.h"

#include "platform/services/GoogleSignIn.h"
#include "platform/services/ServiceStateFile.h"

#include <charconv>
#include <memory>

namespace gw {

namespace {
std::unique_ptr<PlayGames> s_instance;

const ServiceStateFile& stateFile() {
    static const ServiceStateFile file("play-games.txt");
    return file;
}

// Succeeds only when the whole text is one number in the range of T: "12" passes, while "", "12x",
// "+5" and " 5" fail.
template <typename T> bool parseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Shared by the loader, defineAchievement() and unlockAchievement(), so what reaches the catalogue
// can be written and read back. The two step counts are not compared with each other.
bool validAchievement(const GameAchievement& a) {
    return !a.id.empty() && ServiceStateFile::storable(a.id) && a.state >= GameAchievement::STATE_UNLOCKED &&
           a.state <= GameAchievement::STATE_HIDDEN &&
           (a.type == GameAchievement::TYPE_STANDARD || a.type == GameAchievement::TYPE_INCREMENTAL) &&
           a.currentSteps >= 0 && a.totalSteps >= 0;
}

std::optional<GameAchievement> parseAchievement(const ServiceStateFile::Row& row) {
    // The fields are the tag, id, state, type, current steps and total steps, in the order save()
    // writes them. For example, achievement, a1, 0, 1, 5, 5 is an unlocked incremental achievement
    // with all five steps done.
    if (row.size() != 6 || row[0] != "achievement") return std::nullopt;
    GameAchievement a;
    a.id = row[1];
    if (!parseNumber(row[2], a.state) || !parseNumber(row[3], a.type) ||
        !parseNumber(row[4], a.currentSteps) || !parseNumber(row[5], a.totalSteps) || !validAchievement(a))
        return std::nullopt;
    return a;
}

// The parsed score is thrown away here; load() parses it again once the whole file has passed.
bool validScoreRow(const ServiceStateFile::Row& row) {
    int64_t score;
    return row.size() == 3 && row[0] == "score" && !row[1].empty() && parseNumber(row[2], score);
}

std::string flag(bool b) {
    return b ? "true" : "false";
}
} // namespace

PlayGames& PlayGames::instance() {
    if (!s_instance) s_instance.reset(new PlayGames());
    return *s_instance;
}

// Destroying the instance also drops its signals with their listeners, its call log and its
// behaviours. References taken from instance() dangle afterwards, so callers must fetch it again.
void PlayGames::reset() {
    s_instance.reset();
}

PlayGames::PlayGames() {
    // With these defaults, an unlock requested right after connect() is answered at 200 ms, before
    // the connection at 500 ms, and so fails. Callers need to wait for the connected signal.
    behaviour(Op::Connect).delayMs = 500;
    behaviour(Op::LoadAchievements).delayMs = 200;
    behaviour(Op::Unlock).delayMs = 200;
    behaviour(Op::SubmitScore).delayMs = 200;
    behaviour(Op::AchievementsWindow).delayMs = 1000;
    behaviour(Op::LeaderboardWindow).delayMs = 1000;
    load();
}

void PlayGames::connect() {
    _calls.push_back("connect");
    const auto& b = behaviour(Op::Connect);
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    bool forcedFailure = b.outcome == ServiceOutcome::Fail;
    _replies.after(b.delayMs, [this, forcedFailure] {
        // The account is looked up when the answer runs, so a sign-in that finishes during the
        // delay still counts. _connected is set before either signal, so slots see the new value,
        // and a failed attempt also ends an earlier connection.
        auto account = GoogleSignIn::instance().signedInAccount();
        _connected = !forcedFailure && account && account->canPlayGames();
        if (_connected) return connected.dispatch();
        connectFailed.dispatch(forcedFailure ? "connection failed" : "sign-in for games required");
    });
}

void PlayGames::loadAchievements(bool forceReload) {
    _calls.push_back("loadAchievements(" + flag(forceReload) + ")");
    const auto& b = behaviour(Op::LoadAchievements);
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    // SERVICE_STATUS_OK here only means that no failure was configured; the answer can still fail
    // for want of a connection. forceReload goes no further than the call log.
    int failStatus = b.outcome == ServiceOutcome::Fail ? b.failStatus : SERVICE_STATUS_OK;
    _replies.after(b.delayMs, [this, failStatus] {
        AchievementsLoadResult result;
        if (failStatus != SERVICE_STATUS_OK || !_connected) {
            result.status = failStatus != SERVICE_STATUS_OK ? failStatus : SERVICE_STATUS_FAILED;
        } else {
            result.achievements = _achievements;
        }
        achievementsLoaded.dispatch(result);
    });
}

void PlayGames::unlockAchievement(const std::string& id, bool immediate) {
    _calls.push_back("unlockAchievement(" + id + ", " + flag(immediate) + ")");
    const auto& b = behaviour(Op::Unlock);
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    int failStatus = b.outcome == ServiceOutcome::Fail ? b.failStatus : SERVICE_STATUS_OK;
    _replies.after(b.delayMs, [this, id, failStatus] {
        AchievementUnlockResult result{failStatus, id};
        if (failStatus == SERVICE_STATUS_OK) {
            // An achievement with default fields lets validAchievement() judge the id alone: an
            // empty id, or one with a tab or line break, is refused.
            GameAchievement fresh;
            fresh.id = id;
            if (!_connected || !validAchievement(fresh)) {
                result.status = SERVICE_STATUS_FAILED;
            } else {
                auto* a = find(id);
                // The pointer into _achievements stays good because nothing is added to the vector
                // before its last use below.
                if (!a) a = &_achievements.emplace_back(fresh);
                // Tested before the state changes, so unlocking twice gives one banner although
                // the second request succeeds too. A new id starts as revealed and so gets its
                // banner.
                if (a->state != GameAchievement::STATE_UNLOCKED) _banners.push_back(id);
                a->state = GameAchievement::STATE_UNLOCKED;
                // An incremental achievement at 3 of 10 steps becomes 10 of 10.
                if (a->type == GameAchievement::TYPE_INCREMENTAL) a->currentSteps = a->totalSteps;
                save();
            }
        }
        achievementUnlocked.dispatch(result);
    });
}

void PlayGames::submitScore(const std::string& boardId, int64_t score, const std::string& scoreTag,
                            bool immediate) {
    _calls.push_back("submitScore(" + boardId + ", " + std::to_string(score) + ", " + scoreTag + ", " +
                     flag(immediate) + ")");
    const auto& b = behaviour(Op::SubmitScore);
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    int failStatus = b.outcome == ServiceOutcome::Fail ? b.failStatus : SERVICE_STATUS_OK;
    _replies.after(b.delayMs, [this, boardId, score, failStatus] {
        ScoreSubmitResult result{failStatus};
        if (failStatus == SERVICE_STATUS_OK) {
            if (!_connected || boardId.empty() || !ServiceStateFile::storable(boardId)) {
                result.status = SERVICE_STATUS_FAILED;
            } else {
                // Scores are appended, not reduced to the best: submitting 50, 80 and 50 keeps all
                // three in that order. The tag is not stored.
                _scores[boardId].push_back(score);
                save();
            }
        }
        scoreSubmitted.dispatch(result);
    });
}

void PlayGames::showAchievements() {
    _calls.push_back("showAchievements");
    openWindowFor(Window::Achievements, Op::AchievementsWindow, true);
}

void PlayGames::showLeaderboard(const std::string& boardId, int timeSpan) {
    _calls.push_back("showLeaderboard(" + boardId + ", " + std::to_string(timeSpan) + ")");
    openWindowFor(Window::Leaderboard, Op::LeaderboardWindow,
                  !boardId.empty() && timeSpan >= 0 && timeSpan <= 2);
}

void PlayGames::openWindowFor(Window window, Op op, bool canOpen) {
    // A new window replaces the one open, as the native service brings its own activity to the front.
    _windowTimer.cancel();
    // The window counts as open from here, even when the request is going to fail. The replaced
    // window sends no signal, and its timer had to be cancelled first or it would close this one
    // early.
    _window = window;
    const auto& b = behaviour(op);
    bool fails = b.outcome == ServiceOutcome::Fail || !_connected || !canOpen;
    // A failure outranks NoAnswer: without a connection, the failed signal still arrives after the
    // delay.
    if (!fails && b.outcome == ServiceOutcome::NoAnswer) return; // stays open until dismissWindow()
    _windowTimer = _replies.after(b.delayMs, [this, fails] {
        closeWindow(fails, _connected ? "the window cannot open" : "not connected");
    });
}

void PlayGames::dismissWindow() {
    if (_window == Window::None) return;
    // Left running, the timer would later close whichever window is open by then.
    _windowTimer.cancel();
    closeWindow(false, "");
}

void PlayGames::closeWindow(bool failed, const std::string& reason) {
    // Cleared before dispatching, so a slot that opens another window from the signal does not
    // have it wiped out afterwards.
    Window window = std::exchange(_window, Window::None);
    if (window == Window::Achievements) {
        if (failed) return achievementsWindowFailed.dispatch(reason);
        achievementsWindowDismissed.dispatch();
    } else if (window == Window::Leaderboard) {
        if (failed) return leaderboardWindowFailed.dispatch(reason);
        leaderboardWindowDismissed.dispatch();
    }
}

void PlayGames::defineAchievement(const GameAchievement& achievement) {
    // An invalid achievement is dropped silently. A known id is overwritten in place, state and
    // steps included, without a banner or signal.
    if (!validAchievement(achievement)) return;
    if (auto* a = find(achievement.id)) {
        *a = achievement;
    } else {
        _achievements.push_back(achievement);
    }
    save();
}

std::optional<GameAchievement> PlayGames::achievement(const std::string& id) const {
    for (const auto& a : _achievements)
        if (a.id == id) return a;
    return std::nullopt;
}

std::vector<int64_t> PlayGames::scores(const std::string& boardId) const {
    auto it = _scores.find(boardId);
    return it == _scores.end() ? std::vector<int64_t>{} : it->second;
}

GameAchievement* PlayGames::find(const std::string& id) {
    for (auto& a : _achievements)
        if (a.id == id) return &a;
    return nullptr;
}

void PlayGames::load() {
    // Loading is all or nothing: one row that neither check accepts makes read() return an empty
    // list.
    auto rows = stateFile().read(
        [](const ServiceStateFile::Row& row) {
            return parseAchievement(row).has_value() || validScoreRow(row);
        },
        "PlayGames.load");
    for (const auto& row : rows) {
        if (auto a = parseAchievement(row)) {
            // With duplicate ids the first row wins.
            if (!find(a->id)) _achievements.push_back(*a);
        } else {
            // Not an achievement, so read() let it through as a score row: it has three fields and
            // its number parses.
            int64_t score = 0;
            parseNumber(row[2], score);
            _scores[row[1]].push_back(score);
        }
    }
}

void PlayGames::save() const {
    std::vector<ServiceStateFile::Row> rows;
    for (const auto& a : _achievements)
        rows.push_back({"achievement", a.id, std::to_string(a.state), std::to_string(a.type),
                        std::to_string(a.currentSteps), std::to_string(a.totalSteps)});
    // Scores of one board keep their order across a reload, as load() appends them in file order.
    for (const auto& [board, list] : _scores)
        for (auto s : list)
            rows.push_back({"score", board, std::to_string(s)});
    stateFile().write(rows);
}

} // namespace gw
