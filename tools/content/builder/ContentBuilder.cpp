/*
 * Runs jobs on a pool of threads and skips those whose stamp shows that nothing changed. run hands
 * out job indices, and runJob compares the source hash and the files on disk with the stamp in the
 * cache folder. If they differ, it calls the job's make, writes the files, removes outputs no
 * longer made and writes the new stamp last. The workers share an atomic job counter and the
 * result lists, which a mutex guards.
 */
#include "content/builder/ContentBuilder.h"

#include "content/builder/CodeText.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace gw::content {

namespace {

// The state carries on from one add to the next, so the order of the calls is part of the hash.
// The multiplication relies on unsigned wraparound at 64 bits.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void add(const void* data, size_t size) {
        auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    }
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    void add(const std::string& s) {
        uint64_t n = s.size();
        add(&n, sizeof n);
        add(s.data(), s.size());
    }
    std::string hex() const {
        char buf[17];
        snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// An empty file succeeds with empty text; false means it could not be opened or read.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string hashBytes(const void* data, size_t size) {
    Fnv f;
    f.add(data, size);
    return f.hex();
}

// The stamp of a job: its source hash, then one line per output, "<hash> <path>".
struct Stamp {
    std::string sourceHash;
    std::vector<std::pair<std::string, std::string>> outputs;
};

bool readStamp(const fs::path& path, Stamp& stamp) {
    std::string text;
    if (!readFile(path, text)) return false;
    std::istringstream in(text);
    if (!std::getline(in, stamp.sourceHash)) return false;
    for (std::string line; std::getline(in, line);) {
        // Splits at the first space, since a hash has none; the path may therefore contain spaces.
        size_t space = line.find(' ');
        if (space == std::string::npos) return false;
        stamp.outputs.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return true;
}

// The temporary file lies beside its target, so the rename stays within one folder and readers
// find either the old file or the whole new one. Jobs running at the same time must not share an
// output path, as they would also share the ".part" file.
void writeWhole(const fs::path& path, const void* data, size_t size) {
    fs::create_directories(path.parent_path());
    fs::path tmp = path;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closing before the test makes a failed final flush count as an error too.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

// Output paths come from jobs: keep them inside the asset folder.
bool safeRelative(const std::string& p) {
    if (p.empty() || p.front() == '/') return false;
    // Whole path parts are compared: "a/../b" is refused, "a..b" passes.
    for (const auto& part : fs::path(p))
        if (part == "..") return false;
    return true;
}

} // namespace

ContentBuilder::ContentBuilder(Options options) : _options(std::move(options)) {}

std::string ContentBuilder::sourceHash(const ContentJob& job) const {
    Fnv f;
    f.add(std::string(VERSION));
    f.add(job.name);
    std::vector<std::string> sources = job.sources;
    std::sort(sources.begin(), sources.end());
    for (const std::string& src : sources) {
        fs::path root = fs::path(_options.sourceDir) / src;
        std::vector<fs::path> files;
        std::error_code ec;
        if (fs::is_directory(root, ec)) {
            for (auto it = fs::recursive_directory_iterator(root, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file()) files.push_back(it->path());
            // Directory iteration has no fixed order; without the sort, equal sources could give
            // different hashes.
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(root);
        }
        for (const fs::path& file : files) {
            // The path is hashed relative to the source folder, so moving the whole tree leaves
            // the hash as it was.
            const std::string path = fs::relative(file, _options.sourceDir, ec).generic_string();
            f.add(path);
            std::string bytes;
            if (!readFile(file, bytes))
                f.add(std::string("\0missing", 8));
            else if (isCodeFile(path))
                f.add(codeText(bytes)); // a comment or a layout change makes the same content
            else
                f.add(bytes);
        }
    }
    return f.hex();
}

ContentBuilder::Outcome ContentBuilder::runJob(const ContentJob& job, int threads, std::string& error) const {
    const fs::path out(_options.outputDir);
    const fs::path stampPath = fs::path(_options.cacheDir) / (job.name + ".stamp");
    const std::string hash = sourceHash(job);

    Stamp old;
    bool haveStamp = readStamp(stampPath, old);
    if (haveStamp && old.sourceHash == hash) {
        // The recorded outputs are read back and hashed, so a deleted or edited output makes the
        // job run again even when its sources are unchanged.
        bool intact = true;
        for (const auto& [outHash, path] : old.outputs) {
            std::string bytes;
            if (!readFile(out / path, bytes) || hashBytes(bytes.data(), bytes.size()) != outHash) {
                intact = false;
                break;
            }
        }
        if (intact) return Outcome::Reused;
    }

    std::vector<AssetFile> files;
    try {
        files = job.make(JobContext{_options.sourceDir, threads});
        Stamp stamp{hash, {}};
        // Catches a path made twice and later tells which old outputs are still in use.
        std::set<std::string> made;
        for (const AssetFile& f : files) {
            if (!safeRelative(f.path)) throw std::runtime_error("refused output path \"" + f.path + "\"");
            if (!made.insert(f.path).second) throw std::runtime_error("two outputs named " + f.path);
            writeWhole(out / f.path, f.bytes.data(), f.bytes.size());
            stamp.outputs.emplace_back(hashBytes(f.bytes.data(), f.bytes.size()), f.path);
        }
        // Runs after the new files are written, so a make that throws leaves the earlier outputs
        // in place. Old paths come from a file on disk and are therefore checked again before
        // removal.
        for (const auto& [outHash, path] : old.outputs)
            if (!made.count(path) && safeRelative(path)) fs::remove(out / path);
        std::string text = stamp.sourceHash + "\n";
        for (const auto& [outHash, path] : stamp.outputs)
            text += outHash + " " + path + "\n";
        // Written last: a stamp with this hash exists only once each output is in place.
        writeWhole(stampPath, text.data(), text.size());
    } catch (const std::exception& e) {
        error = e.what();
        // A half-made job must run again next time.
        std::error_code ec;
        // The error code overload keeps a failing removal from throwing out of the handler.
        fs::remove(stampPath, ec);
        return Outcome::Failed;
    }
    return Outcome::Built;
}

int ContentBuilder::threadCount(int threads) {
    // hardware_concurrency may return 0 when the count is unknown; the lower bound of 1 covers
    // that.
    return std::max(1, threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency()));
}

ContentBuilder::Result ContentBuilder::run(const std::vector<ContentJob>& jobs) const {
    const int threads = threadCount(_options.threads);
    Result result;
    std::mutex lock;
    std::atomic<size_t> next{0};
    // Jobs spread over the threads; a job alone on the machine may use the spare cores itself.
    int perJob = std::max(1, threads / std::max<int>(1, static_cast<int>(jobs.size())));
    auto worker = [&] {
        // Each fetch of `next` yields a different index, so no job runs twice; a worker ends once
        // its index is past the list.
        for (size_t i; (i = next++) < jobs.size();) {
            std::string error;
            Outcome o = runJob(jobs[i], perJob, error);
            // Locked after runJob has returned, so jobs overlap and just the list updates wait for
            // each other.
            std::lock_guard<std::mutex> g(lock);
            if (o == Outcome::Built)
                result.built.push_back(jobs[i].name);
            else if (o == Outcome::Reused)
                result.reused.push_back(jobs[i].name);
            else
                result.failed.push_back(jobs[i].name + ": " + error);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too. 16 threads and 3 jobs give three
    // workers with 5 threads per job; 4 threads and 10 jobs give four workers with 1 each.
    for (int t = 1; t < std::min<int>(threads, static_cast<int>(jobs.size())); ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    // Jobs finish in varying order; sorting makes the report the same from run to run.
    for (auto* list : {&result.built, &result.reused, &result.failed})
        std::sort(list->begin(), list->end());
    return result;
}

} // namespace gw::content
