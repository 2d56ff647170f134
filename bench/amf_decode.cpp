// Reading a large clip-like file: inflate alone against inflate plus AMF3 decoding into records and decoding
// alone, and their ratios to the inflate.
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/Zlib.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // The macro sees just the names passed to it, so a field added to one of these structs has to
    // be added to its list as well.
    GW_RECORD(Matrix, a, b, c, d, tx, ty)
};
struct Layer {
    int libraryID = 0;
    int type = 1;
    int pathID = 0;
    bool referencable = true;
    Matrix* matrix = nullptr;
    double pivotX = 0, pivotY = 0, alpha = 1;
    GW_RECORD(Layer, libraryID, type, pathID, referencable, matrix, pivotX, pivotY, alpha)
};
struct Frame {
    std::vector<Layer*> layers;
    int layersNum = 0;
    GW_RECORD(Frame, layers, layersNum)
};
struct Timeline {
    // Holds framesNum + 1 entries in the data built below, because slot 0 is a null: 61 pointers
    // for 60 frames.
    std::vector<Frame*> frames;
    int framesNum = 0;
    std::map<std::string, int> frameLabels;
    int maxImages = 0;
    GW_RECORD(Timeline, frames, framesNum, frameLabels, maxImages)
};
struct Clip {
    std::vector<Timeline*> timelineLibrary;
    std::vector<std::string> pathLibrary;
    Layer* root = nullptr;
    int maxRef = -1, maxNonRef = -1;
    GW_RECORD(Clip, timelineLibrary, pathLibrary, root, maxRef, maxNonRef)
};

// These give 200 * 60 * 5 = 60000 layers with a matrix each, 12000 frames and 200 timelines; with
// the clip itself that is 132201 objects.
constexpr int TIMELINES = 200, FRAMES = 60, LAYERS = 5;

// Owns the object graph through the unique_ptr vectors, while the clip and the records in it point
// at each other with raw pointers. Moving a Source leaves the heap objects where they are, so
// those pointers stay valid, but they must not outlive the vectors.
struct Source {
    std::vector<std::unique_ptr<Matrix>> matrices;
    std::vector<std::unique_ptr<Layer>> layers;
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<std::unique_ptr<Timeline>> timelines;
    Clip clip;
    std::vector<uint8_t> compressed;
    std::size_t inflatedSize = 0;
    std::size_t objects = 0;
};

// Builds the data on the first call and hands out the same object afterwards. The benchmarks call
// it before their timed loops, which keeps the building out of their figures.
const Source& source() {
    static Source s = [] {
        gw::ClassAliases::registerRecord<Matrix>("bench.Matrix");
        gw::ClassAliases::registerRecord<Layer>("bench.Layer");
        gw::ClassAliases::registerRecord<Frame>("bench.Frame");
        gw::ClassAliases::registerRecord<Timeline>("bench.Timeline");
        gw::ClassAliases::registerRecord<Clip>("bench.Clip");
        Source s;
        int path = 0;
        for (int t = 0; t < TIMELINES; ++t) {
            auto tl = std::make_unique<Timeline>();
            tl->framesNum = FRAMES;
            tl->frames.push_back(nullptr); // slot 0 is always empty
            tl->frameLabels = {{"start", 1}, {"loop" + std::to_string(t), FRAMES / 2}};
            // Counts from 1 because of the null pushed above, so frame f ends up at index f.
            for (int f = 1; f <= FRAMES; ++f) {
                auto fr = std::make_unique<Frame>();
                for (int l = 0; l < LAYERS; ++l) {
                    auto m = std::make_unique<Matrix>(
                        Matrix{1 + f * 0.001, 0.01 * l, -0.01 * l, 1, f * 1.5, l * 2.25});
                    auto ly = std::make_unique<Layer>();
                    ly->libraryID = (t * 7 + l) % 300;
                    // Runs from 0 to 199 * 5 + 4 = 999, so each of the 1000 names in pathLibrary
                    // is referred to; the modulo starts to matter once TIMELINES or LAYERS grows.
                    ly->pathID = (t * LAYERS + l) % 1000;
                    ly->pivotX = l * 3.5;
                    ly->pivotY = f * 0.5;
                    ly->matrix = m.get();
                    // The raw pointers are taken before the moves below, since a moved-from
                    // unique_ptr is null.
                    fr->layers.push_back(ly.get());
                    s.matrices.push_back(std::move(m));
                    s.layers.push_back(std::move(ly));
                }
                fr->layersNum = LAYERS;
                tl->frames.push_back(fr.get());
                s.frames.push_back(std::move(fr));
            }
            s.clip.timelineLibrary.push_back(tl.get());
            s.timelines.push_back(std::move(tl));
        }
        for (int p = 0; p < 1000; ++p)
            s.clip.pathLibrary.push_back("inner.part" + std::to_string(path++));
        // This layer also sits in frame 1 of the first timeline, so the graph reaches it by two
        // paths, and the object count below adds nothing for it.
        s.clip.root = s.layers.front().get();
        auto plain = gw::amfEncodeRecord(s.clip);
        s.inflatedSize = plain->size();
        s.compressed = gw::zlibCompress(plain->data(), plain->size());
        // The final 1 stands for the clip, which is a member and not in one of the vectors.
        s.objects = s.matrices.size() + s.layers.size() + s.frames.size() + s.timelines.size() + 1;
        return s;
    }();
    return s;
}

void inflateOnly(benchmark::State& state) {
    const Source& s = source();
    for (auto _ : state) {
        auto out = gw::zlibUncompress(s.compressed.data(), s.compressed.size());
        benchmark::DoNotOptimize(out->data());
    }
    // Throughput is counted in inflated bytes here and in both decoding benchmarks, so their rates
    // can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.inflatedSize));
}

void inflateAndDecode(benchmark::State& state) {
    const Source& s = source();
    for (auto _ : state) {
        auto out = gw::zlibUncompress(s.compressed.data(), s.compressed.size());
        // The buffer and the clip are both local to the loop body, so freeing them is part of the
        // measured time.
        auto clip = gw::amfDecodeRecord<Clip>(*out);
        if (!clip || clip->timelineLibrary.size() != TIMELINES) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(clip.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.inflatedSize));
    state.counters["objects"] = static_cast<double>(s.objects);
}

// Decoding alone, from bytes already inflated.
void decodeOnly(benchmark::State& state) {
    const Source& s = source();
    // Static because the library may call this function several times while it settles on an
    // iteration count; the bytes are inflated once.
    static const std::vector<uint8_t> plain = *gw::zlibUncompress(s.compressed.data(), s.compressed.size());
    for (auto _ : state) {
        auto clip = gw::amfDecodeRecord<Clip>(plain);
        if (!clip || clip->timelineLibrary.size() != TIMELINES) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(clip.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.inflatedSize));
    // What one decode takes, as the reader charges it, per byte of input.
    gw::AmfHeap heap;
    // A separate read after the timed loop, so the accounting does not touch the timing. The total
    // is taken once read() has returned.
    gw::AmfReader reader(plain.data(), plain.size(), heap, gw::AmfReader::defaultBudget(plain.size()));
    gw::AmfValue root;
    reader.read(root);
    state.counters["memory/byte"] = static_cast<double>(reader.charged()) / static_cast<double>(plain.size());
}

void encodeAndDeflate(benchmark::State& state) {
    const Source& s = source();
    for (auto _ : state) {
        auto plain = gw::amfEncodeRecord(s.clip);
        auto packed = gw::zlibCompress(plain->data(), plain->size());
        benchmark::DoNotOptimize(packed.data());
    }
}

// The reporter stores times under these function names and main() looks them up by the same
// strings. Renaming a benchmark, or giving it an argument, which extends its name, would make its
// ratio line disappear.
BENCHMARK(inflateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(inflateAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeAndDeflate)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so that the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregate rows such as means are left out. The time comes in the benchmark's own unit,
        // and the "ms" in main()'s output relies on the kMillisecond registrations above.
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const Source& s = source();
    // A benchmark left out by a filter has no entry, so operator[] yields 0 and the checks below
    // drop the lines that would need it, including a division by zero.
    double inflate = reporter.times["inflateOnly"];
    double both = reporter.times["inflateAndDecode"];
    double decode = reporter.times["decodeOnly"];
    std::printf("\n%zu objects, %zu bytes compressed, %zu inflated\n", s.objects, s.compressed.size(),
                s.inflatedSize);
    if (inflate > 0 && both > 0)
        std::printf("inflate %.2f ms, inflate + decode %.2f ms, ratio %.1f\n", inflate, both, both / inflate);
    if (inflate > 0 && decode > 0)
        std::printf("decode alone %.2f ms, %.1f times the inflate\n", decode, decode / inflate);
    benchmark::Shutdown();
    return 0;
}
