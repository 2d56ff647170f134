/*
 * Emulates a rating prompt: create() arms it, show() opens it if allowed and schedules the
 * configured answer, and answer() closes it, records the result and saves. The rated versions and
 * the never flag outlive the instance through the state file; the other fields start afresh.
 */
#include "platform/services/ReviewPrompt.h"

#include "platform/services/ServiceStateFile.h"

#include <algorithm>
#include <memory>

namespace gw {

namespace {
std::unique_ptr<ReviewPrompt> s_instance;
const ServiceStateFile& stateFile() {
    static const ServiceStateFile file("review-prompt.txt");
    return file;
}
} // namespace

ReviewPrompt& ReviewPrompt::instance() {
    if (!s_instance) s_instance.reset(new ReviewPrompt());
    return *s_instance;
}

void ReviewPrompt::reset() {
    s_instance.reset();
}

ReviewPrompt::ReviewPrompt() {
    load();
}

void ReviewPrompt::create(const std::string& storeID, const ReviewPromptTexts& texts) {
    if (!_supported) return;
    _storeID = storeID;
    _texts = texts;
    _created = true;
}

bool ReviewPrompt::isCurrentVersionRated() const {
    return std::find(_rated.begin(), _rated.end(), _version) != _rated.end();
}

void ReviewPrompt::show(const ReviewPromptTexts& texts) {
    if (!_supported || !_created || _open || _never || isCurrentVersionRated()) return;
    _open = true;
    _shown.push_back(texts);
    // Without an answer the prompt stays open, and later show() calls return early until reset().
    if (_answer == Answer::None) return;
    // Copied now, so a setAnswer() call during the delay affects only later prompts.
    const Answer a = _answer;
    _replies.after(_answerDelayMs, [this, a] { answer(a); });
}

void ReviewPrompt::answer(Answer a) {
    _open = false;
    if (a == Answer::Rate && !isCurrentVersionRated()) _rated.push_back(_version);
    if (a == Answer::Never) _never = true;
    save();
}

void ReviewPrompt::load() {
    auto rows = stateFile().read(
        [](const ServiceStateFile::Row& row) {
            return (row.size() == 2 && row[0] == "rated") || (row.size() == 1 && row[0] == "never");
        },
        "ReviewPrompt.load");
    for (const auto& row : rows) {
        if (row[0] == "never")
            _never = true;
        else
            _rated.push_back(row[1]);
    }
}

void ReviewPrompt::save() const {
    std::vector<ServiceStateFile::Row> rows;
    // A version with a tab or line break is left out, since its row would split differently and
    // could make load() refuse the whole file. It stays rated in memory.
    for (const auto& v : _rated)
        if (ServiceStateFile::storable(v)) rows.push_back({"rated", v});
    if (_never) rows.push_back({"never"});
    stateFile().write(rows);
}

} // namespace gw
