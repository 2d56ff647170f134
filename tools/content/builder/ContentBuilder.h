#pragma once

#include "content/builder/ContentJob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw::content {

// Runs content jobs on every core into the asset folder. A job whose sources, outputs and builder version are
// as at its last run is not run again; one that ran writes its files whole (temporary file, then rename),
// removes the files it made before and makes no more, and records what it did in the cache folder.
class ContentBuilder {
public:
    // Changing what any job writes without changing its sources needs a new version.
    static constexpr const char* VERSION = "gloomwick-content 1";

    struct Options {
        std::string sourceDir;
        std::string outputDir;
        std::string cacheDir;
        int threads = 0; // 0: every core
    };
    struct Result {
        std::vector<std::string> built;
        std::vector<std::string> reused;
        std::vector<std::string> failed; // "<job>: <reason>"
        bool ok() const { return failed.empty(); }
    };

    explicit ContentBuilder(Options options);
    // The threads a run uses for a setting of Options::threads.
    static int threadCount(int threads);
    Result run(const std::vector<ContentJob>& jobs) const;

    // 64-bit FNV-1a, in hex, of the version, the job name and every source file's path and bytes (a folder's
    // files in name order, below it at any depth; C++ files by their code text, without comments and
    // layout); a missing source counts as such.
    std::string sourceHash(const ContentJob& job) const;

private:
    enum class Outcome { Built, Reused, Failed };
    Outcome runJob(const ContentJob& job, int threads, std::string& error) const;

    Options _options;
};

} // namespace gw::content
