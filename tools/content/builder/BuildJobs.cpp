/*
 * Finds how many parallel jobs the surrounding build was given, first from the MAKEFLAGS
 * environment variable, then by climbing the process tree through /proc to a process called ninja.
 * Both parsers pass their digits to count, so a malformed number ends as no result. An unreadable
 * /proc file reads as empty text, which gives parent 0 and ends the climb.
 */
#include "content/builder/BuildJobs.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace gw::content {

namespace {

// A positive count written out whole.
std::optional<int> count(std::string_view digits) {
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is no digit, so the end check refuses "8x"; an
    // overflow arrives as an error, and "-3" fails the sign test.
    if (error != std::errc() || end != digits.data() + digits.size() || n <= 0) return std::nullopt;
    return n;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command line of a process, and its parent, from /proc.
std::vector<std::string> commandLine(int pid) {
    std::vector<std::string> argv;
    std::string text = readWhole("/proc/" + std::to_string(pid) + "/cmdline");
    // Each argument ends in a zero byte; an empty argument stays in the list, so positions are
    // kept.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        argv.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return argv;
}

int parentOf(int pid) {
    // "pid (name) state ppid ...": the name may hold spaces and brackets, so read after the last ')'.
    std::string stat = readWhole("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    int parent = 0;
    rest >> state >> parent;
    return parent;
}

} // namespace

// The first word with a number attached decides, even if count refuses it; a bare "-j" is passed
// over. "-j8 --jobserver-auth=3,4" gives 8.
std::optional<int> jobsInMakeflags(std::string_view makeflags) {
    std::istringstream words{std::string(makeflags)};
    for (std::string word; words >> word;) {
        if (word.rfind("--jobs=", 0) == 0) return count(std::string_view(word).substr(7));
        if (word.rfind("-j", 0) == 0 && word.size() > 2) return count(std::string_view(word).substr(2));
    }
    return std::nullopt;
}

std::optional<int> jobsInNinjaCommand(const std::vector<std::string>& argv) {
    for (size_t i = 1; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (arg == "-j" && i + 1 < argv.size()) return count(argv[i + 1]);
        if (arg.rfind("-j", 0) == 0 && arg.size() > 2) return count(std::string_view(arg).substr(2));
    }
    return std::nullopt;
}

std::optional<int> buildJobCount() {
    if (const char* makeflags = std::getenv("MAKEFLAGS"))
        if (auto jobs = jobsInMakeflags(makeflags)) return jobs;
    // Ninja tells its commands nothing: it stands a shell or two above this process.
    int pid = static_cast<int>(getppid());
    // The walk ends after eight ancestors, at process 1, or at the 0 that parentOf returns on
    // failure.
    for (int depth = 0; depth < 8 && pid > 1; ++depth, pid = parentOf(pid)) {
        std::vector<std::string> argv = commandLine(pid);
        // The nearest ninja settles the answer: if it has no "-j", the result is none and the
        // climb stops.
        if (!argv.empty() && std::filesystem::path(argv[0]).filename() == "ninja")
            return jobsInNinjaCommand(argv);
    }
    return std::nullopt;
}

} // namespace gw::content
