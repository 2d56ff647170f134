/*
 * Keeps achievement progress in the key-value store as decimal text, one entry per record. Loading
 * copies stored values into the records already registered, so registration has to come first.
 * Submitting updates the record, then the store, then the pop-up. Both requests answer later
 * through a timer.
 */
#include "framework/apis/LocalAchievements.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// The delay lets a caller connect to the returned signal before it is dispatched.
constexpr double REPLY_DELAY_MS = 10;

std::optional<double> parseProgress(const gw::Bytes& bytes) {
    double value = 0;
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    const char* end = begin + bytes.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole entry must be one finite number: "0.5" gives 0.5, while "0.5x" stops before the
    // end and is refused. The finite test is needed because from_chars also accepts "inf" and
    // "nan".
    if (ec != std::errc() || ptr != end || bytes.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

gw::Bytes encodeProgress(double progress) {
    char text[32];
    // Seventeen significant digits bring a double back exactly when it is parsed again.
    int n = std::snprintf(text, sizeof text, "%.17g", progress);
    return gw::Bytes(text, text + n);
}
} // namespace

LocalAchievements::LocalAchievements(std::string storeName) : _storeName(std::move(storeName)) {
    useAPICollection = false;
    useAPIPopup = false;
}

std::string LocalAchievements::entryKey(const std::string& id) const {
    return _storeName + "/" + id;
}

gw::Signal<bool>& LocalAchievements::loadAchievements() {
    bool damaged = false;
    for (const auto& record : _achievementsList) {
        auto bytes = gw::KeyValueStore::get(entryKey(record->id));
        // No entry means nothing was stored for this achievement, so the record keeps its progress
        // and is not counted as damaged.
        if (!bytes) continue;
        if (auto progress = parseProgress(*bytes)) {
            record->progress = *progress;
        } else {
            damaged = true;
        }
    }
    // A damaged entry is left as it is: the record keeps its progress and the next unlock rewrites it.
    if (damaged)
        gw::logLine("[LocalAchievements.loadAchievements] damaged entries in \"" + _storeName + "\" skipped");
    _deferred.after(REPLY_DELAY_MS, [this] { onLoadAchievements.dispatch(true); });
    return onLoadAchievements;
}

gw::Signal<const std::string&>& LocalAchievements::submitAchievement(const std::string& name,
                                                                     double progress) {
    AchievementData* record = getByName(name);
    if (!record) return onSubmitAchievement;
    record->progress = progress;
    bool stored = gw::KeyValueStore::set(entryKey(record->id), encodeProgress(progress));
    if (!stored) gw::logLine("[LocalAchievements.submitAchievement] cannot store \"" + name + "\"");
    showAchievement(*record);
    // A progress that did not reach the store is reported as a failed request, not as stored.
    _deferred.after(REPLY_DELAY_MS,
                    [this, name, stored] { onSubmitAchievement.dispatch(stored ? name : ""); });
    return onSubmitAchievement;
}
