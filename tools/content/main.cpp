// The content builder: makes every asset the game reads into the asset folder, reusing what is up to date.
//   gloomwick-content --source <tree> --out <build>/app/assets --cache <build>/content-cache [--threads N]
//                     [--only <job>]... [--verbose]
// It prints a summary and every failure; --verbose adds the jobs it built and the converters' working detail.
// Without --threads it takes the job count of the build that runs it (its -j), else every core.

#include "content/ContentJobs.h"
#include "content/builder/BuildJobs.h"
#include "content/builder/ContentBuilder.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

using namespace gw::content;

int main(int argc, char** argv) {
    ContentBuilder::Options options;
    std::vector<std::string> only;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        if (key == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "[gloomwick-content] %s needs a value\n", key.c_str());
            return 2;
        }
        std::string value = argv[++i];
        if (key == "--source")
            options.sourceDir = value;
        else if (key == "--out")
            options.outputDir = value;
        else if (key == "--cache")
            options.cacheDir = value;
        else if (key == "--threads")
            options.threads = std::atoi(value.c_str());
        else if (key == "--only")
            only.push_back(value);
        else {
            std::fprintf(stderr, "[gloomwick-content] unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.sourceDir.empty() || options.outputDir.empty() || options.cacheDir.empty()) {
        std::fprintf(
            stderr,
            "usage: %s --source DIR --out DIR --cache DIR [--threads N] [--only JOB]... [--verbose]\n",
            argv[0]);
        return 2;
    }

    if (options.threads <= 0) options.threads = buildJobCount().value_or(0);
    gw::showDebugLines(verbose);
    // Jobs encode side by side; the class registry is filled before any of them starts.
    KavuFormatter::registerClasses();
    BuildingData::registerClasses();
    std::vector<ContentJob> jobs = contentJobs();
    if (!only.empty())
        std::erase_if(jobs, [&](const ContentJob& j) {
            return std::find(only.begin(), only.end(), j.name) == only.end();
        });

    auto start = std::chrono::steady_clock::now();
    ContentBuilder::Result result = ContentBuilder(options).run(jobs);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (verbose)
        for (const std::string& name : result.built)
            std::printf("[gloomwick-content] built %s\n", name.c_str());
    for (const std::string& failure : result.failed)
        std::fprintf(stderr, "[gloomwick-content] FAILED %s\n", failure.c_str());
    std::printf("[gloomwick-content] %zu built, %zu up to date, %zu failed in %.1f s on %d threads\n",
                result.built.size(), result.reused.size(), result.failed.size(), seconds,
                ContentBuilder::threadCount(options.threads));
    return result.ok() ? 0 : 1;
}
