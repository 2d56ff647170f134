// The display layer's hot paths: filling a mesh batch as the animation player does every frame, drawing it,
// and loading a full-size atlas texture from ".atf" and from PNG.
#include "platform/display/AtfFormat.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int QUADS = 10000;

// Starts the runtime at most once per process; later callers get the first result, a failure
// included. The final 0 in setenv leaves a driver already chosen in the environment alone, and
// both variables are set before init().
bool runtimeUp() {
    static bool up = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        gw::RuntimeOptions o;
        o.width = 1280;
        o.height = 720;
        o.manualClock = true;
        return gw::Runtime::init(o);
    }();
    return up;
}

// 64 cells of 32×32 on a 256×256 texture, like an animation library.
struct Library {
    std::unique_ptr<gw::TextureAtlas> atlas;
    std::vector<std::unique_ptr<gw::Image>> images;
    Library() {
        gw::RgbaImage img(256, 256);
        // Packs x into red and y into green, with blue 0x80 and full alpha: pixel (3, 5) becomes
        // 0x030580FF. Both coordinates stay below 256, so each fits its byte.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                img.setPixel(x, y, (uint32_t(x) << 24) | (uint32_t(y) << 16) | 0x80FF);
        std::string xml = "<TextureAtlas>";
        // The cells run row by row, eight to a row: i = 10 lands at x = 64, y = 32.
        for (int i = 0; i < 64; ++i)
            xml += "<SubTexture name=\"i" + std::to_string(i) + "\" x=\"" + std::to_string(i % 8 * 32) +
                   "\" y=\"" + std::to_string(i / 8 * 32) + "\" width=\"32\" height=\"32\"/>";
        xml += "</TextureAtlas>";
        atlas = std::make_unique<gw::TextureAtlas>(gw::ConcreteTexture::fromImage(img),
                                                   *gw::TextureAtlas::parseXml(xml));
        for (auto& t : atlas->getTextures("i"))
            images.push_back(std::make_unique<gw::Image>(t));
    }
};

Library& library() {
    static Library l;
    return l;
}

// Appends QUADS quads to whatever the batch already holds; a caller that reuses a batch has to
// clear it first.
void fill(gw::MeshBatch& batch, double phase) {
    auto& images = library().images;
    gw::Matrix m;
    for (int i = 0; i < QUADS; ++i) {
        double a = phase + i * 0.01;
        // A pure rotation without scaling. The order counts, as c and d read the b and a assigned
        // just before them.
        m.a = std::cos(a), m.b = std::sin(a), m.c = -m.b, m.d = m.a;
        // Scatters the quads over a 1280x720 area in a repeatable way: i = 100 goes to (1140,
        // 260).
        m.tx = (i * 37) % 1280, m.ty = (i * 53) % 720;
        batch.addQuad(*images[i % images.size()], &m);
    }
}

void BM_BuildBatch10000Quads(benchmark::State& state) {
    gw::MeshBatch batch;
    double phase = 0;
    for (auto _ : state) {
        // Without this the batch would grow by 10000 quads each time round. The phase moves on as
        // well, so successive passes write different vertices.
        batch.clear();
        fill(batch, phase += 0.01);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * QUADS);
    // A rate that is then inverted, which gives seconds per quad: 10000 quads in 200 µs come out
    // as 20 ns.
    state.counters["ns_per_quad"] = benchmark::Counter(
        static_cast<double>(state.iterations() * QUADS),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_BuildBatch10000Quads)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameOf10000Quads(benchmark::State& state) {
    if (!runtimeUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    gw::Renderer renderer;
    if (!renderer.init()) {
        state.SkipWithError("renderer failed");
        return;
    }
    gw::Sprite root;
    // The root takes ownership, and the raw pointer is valid as long as the root is.
    gw::MeshBatch* batch = root.adopt(std::make_unique<gw::MeshBatch>());
    // Filled once, outside the loop, so the benchmark measures drawing and not batch building.
    fill(*batch, 0);
    for (auto _ : state) {
        renderer.renderFrame(root, 1280, 720);
        auto img = renderer.drawToImage(root, {0, 0, 1, 1}); // waits for the frame to finish
        benchmark::DoNotOptimize(img);
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["quads"] = static_cast<double>(batch->numQuads());
}
BENCHMARK(BM_DrawFrameOf10000Quads)->Unit(benchmark::kMillisecond);

const gw::RgbaImage& bigImage() {
    static gw::RgbaImage img = [] {
        gw::RgbaImage i(2048, 2048);
        uint32_t seed = 12345;
        for (int y = 0; y < 2048; ++y)
            for (int x = 0; x < 2048; ++x) {
                // Relies on unsigned 32-bit wraparound. The fixed seed gives the same picture on
                // each run, so file sizes and timings stay comparable.
                seed = seed * 1664525 + 1013904223;
                // Smooth areas with some noise, like painted art.
                uint32_t r = (x / 8) & 0xFF, g = (y / 8) & 0xFF, b = (seed >> 24) & 0x3F;
                // At x = 2047, x / 8 is 255, so red and green each cross their full range once,
                // while the blue noise stays within 0 to 63.
                i.setPixel(x, y, (r << 24) | (g << 16) | (b << 8) | 0xFF);
            }
        return i;
    }();
    return img;
}

// Reads the file's bytes into a texture and uploads it, as an atlas load and its first frame do.
void loadAndUpload(benchmark::State& state, const std::vector<uint8_t>& file, bool atf) {
    if (!runtimeUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        // The flag has to match how the file was encoded, as nothing here looks at the bytes to
        // find out.
        auto t = atf ? gw::ConcreteTexture::fromAtf(file) : gw::ConcreteTexture::fromPng(file);
        if (!t || !t->upload()) {
            state.SkipWithError("load failed");
            return;
        }
        // Releases the texture before the next one is loaded, so they do not pile up over the
        // iterations; this too is inside the timed loop.
        t->dispose();
    }
    // The size of the encoded file, not of the pixels, which take 2048 * 2048 * 4 bytes = 16 MiB
    // as plain RGBA.
    state.counters["file_MiB"] = file.size() / 1048576.0;
}

void BM_LoadAtlas2048FromAtf(benchmark::State& state) {
    // Encoded once and kept, because the library may call this function repeatedly; the encoding
    // stays outside the timed loop.
    static std::vector<uint8_t> file = gw::atf::encode(bigImage(), false);
    loadAndUpload(state, file, true);
}
BENCHMARK(BM_LoadAtlas2048FromAtf)->Unit(benchmark::kMillisecond);

void BM_LoadAtlas2048FromPng(benchmark::State& state) {
    static std::vector<uint8_t> file = *gw::encodePng(bigImage());
    loadAndUpload(state, file, false);
}
BENCHMARK(BM_LoadAtlas2048FromPng)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
