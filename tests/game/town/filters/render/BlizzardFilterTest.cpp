#include "game/town/filters/BlizzardFilter.h"
#include "fakes/OffscreenGlTest.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Clock.h"

#include <cmath>

using namespace gw;

namespace {

constexpr int W = 128, H = 96;
// The image stands inside a larger black area, so that what the snow covers beyond it shows.
constexpr int AREA_W = 160, AREA_H = 120, AT_X = 16, AT_Y = 12;
constexpr uint32_t SEED = 7;

// An opaque picture with dark and light parts, so that the snow shows over both.
RgbaImage picture() {
    RgbaImage img(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            img.setPixel(x, y,
                         (uint32_t(x * 255 / W) << 24) | (uint32_t(y * 160 / H) << 16) | (0x40u << 8) | 0xFF);
    return img;
}

// The noise's grey level at texture coordinates that wrap, filtered linearly as the GPU samples it.
double noiseAt(const RgbaImage& noise, double s, double t) {
    const int n = BlizzardFilter::NOISE_SIZE;
    double x = s * n - 0.5, y = t * n - 0.5;
    double fx = std::floor(x), fy = std::floor(y);
    auto grey = [&](double px, double py) {
        int ix = ((static_cast<long>(px) % n) + n) % n, iy = ((static_cast<long>(py) % n) + n) % n;
        return noise.pixels[(static_cast<size_t>(iy) * n + ix) * 4] / 255.0;
    };
    double ax = x - fx, ay = y - fy;
    return (grey(fx, fy) * (1 - ax) + grey(fx + 1, fy) * ax) * (1 - ay) +
           (grey(fx, fy + 1) * (1 - ax) + grey(fx + 1, fy + 1) * ax) * ay;
}

class BlizzardFilterTest : public OffscreenGlTest {
protected:
    void SetUp() override {
        image = scene.adopt(std::make_unique<Image>(ConcreteTexture::fromImage(picture())));
        image->setPosition(AT_X, AT_Y);
        filter = std::make_shared<BlizzardFilter>(SEED);
        image->setFilter(filter);
    }
    RgbaImage draw() {
        auto img = renderer->drawToImage(scene, {0, 0, AREA_W, AREA_H}, 1, 0x000000FF);
        EXPECT_TRUE(img);
        return img ? *img : RgbaImage();
    }
    // How the drawn frame stands against the reference at the filter's clock: the share of pixels of the
    // image off by more than a few levels, and the largest difference anywhere outside it.
    struct Against {
        double offShare = 0;
        int outsideMax = 0;
    };
    Against compare(const RgbaImage& got, double time) {
        static const RgbaImage noise = BlizzardFilter::makeNoise(SEED);
        static const RgbaImage in = picture();
        BlizzardFilter::Frame f{time, filter->thickness, filter->wind};
        Against a;
        int off = 0;
        for (int y = 0; y < AREA_H; ++y)
            for (int x = 0; x < AREA_W; ++x) {
                uint32_t p = got.pixel(x, y);
                int ix = x - AT_X, iy = y - AT_Y;
                if (ix < 0 || iy < 0 || ix >= W || iy >= H) {
                    for (int sh = 8; sh < 32; sh += 8)
                        a.outsideMax = std::max(a.outsideMax, int((p >> sh) & 0xFF));
                    continue;
                }
                uint32_t q = in.pixel(ix, iy);
                std::array<double, 4> input = {((q >> 24) & 0xFF) / 255.0, ((q >> 16) & 0xFF) / 255.0,
                                               ((q >> 8) & 0xFF) / 255.0, 1};
                auto want = BlizzardFilter::shade((ix + 0.5) / W, (iy + 0.5) / H, input,
                                                  [](double s, double t) { return noiseAt(noise, s, t); }, f);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int((p >> (24 - 8 * c)) & 0xFF) - int(std::lround(want[c] * 255))) > 12) {
                        ++off;
                        break;
                    }
            }
        a.offShare = double(off) / (W * H);
        return a;
    }

    Sprite scene;
    Image* image = nullptr;
    std::shared_ptr<BlizzardFilter> filter;
};

TEST_F(BlizzardFilterTest, DrawsWhatItsReferenceDrawsOverExactlyTheImage) {
    struct Case {
        const char* what;
        double thickness, wind, speed;
        double gapMs; // between the first drawing, which starts the clock, and the one compared
        double time;  // the filter's clock at the compared drawing
    };
    const Case cases[] = {
        {"the defaults, a second on", 0.2, 5, 0.2, 1000, 0.2},
        {"thick snow in a strong wind", 0.6, 40, 0.2, 2500, 0.5},
        {"all snow", 1, 5, 0.2, 500, 0.1},
        {"a stopped clock stands at 0", 0.4, 5, 0, 3000, 0},
        {"ten seconds undrawn count whole", 0.3, 5, 0.2, 10000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filter = std::make_shared<BlizzardFilter>(SEED);
        image->setFilter(filter);
        filter->thickness = c.thickness;
        filter->wind = c.wind;
        filter->speed = c.speed;
        draw();
        Clock::advance(c.gapMs);
        RgbaImage got = draw();
        EXPECT_NEAR(filter->totalTime(), c.time, 1e-9);
        Against a = compare(got, c.time);
        EXPECT_LT(a.offShare, 0.01);
        EXPECT_EQ(a.outsideMax, 0) << "snow beyond the image's bounds";
    }
}

TEST_F(BlizzardFilterTest, NoThicknessOrNoNoiseLeavesTheImageExactlyAsItWas) {
    auto worstAgainstPicture = [](const RgbaImage& got) {
        const RgbaImage in = picture();
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint32_t p = got.pixel(x + AT_X, y + AT_Y), q = in.pixel(x, y);
                for (int sh = 0; sh < 32; sh += 8)
                    worst = std::max(worst, std::abs(int((p >> sh) & 0xFF) - int((q >> sh) & 0xFF)));
            }
        return worst;
    };
    filter->thickness = 0;
    draw();
    Clock::advance(1000);
    EXPECT_LE(worstAgainstPicture(draw()), 1);
    filter->thickness = 0.5;
    EXPECT_GT(worstAgainstPicture(draw()), 100);
    filter->dispose();
    EXPECT_LE(worstAgainstPicture(draw()), 1) << "a disposed filter still snows";
    // The reference agrees, even where the noise is at its very top (0 / 0 for the smooth step).
    auto top =
        BlizzardFilter::shade(0.5, 0.5, {0.25, 0.5, 0.75, 1}, [](double, double) { return 1.0; }, {1, 0, 5});
    EXPECT_EQ(top[0], 0.25);
    EXPECT_EQ(top[3], 1);
}

TEST_F(BlizzardFilterTest, ResetTimePutsTheSnowBackWhereItStoodAtTheStart) {
    filter->thickness = 0.5;
    RgbaImage start = draw();
    Clock::advance(4000);
    RgbaImage later = draw();
    EXPECT_GT(compare(later, 0).offShare, 0.05) << "the snow moved";
    filter->resetTime();
    Clock::advance(0);
    RgbaImage again = draw();
    EXPECT_EQ(filter->totalTime(), 0);
    EXPECT_EQ(again.pixels, start.pixels);
}

TEST(BlizzardFilterSnow, TheTopShareOfTheNoiseRisesSmoothlyToFull) {
    struct Case {
        double noise, thickness, snow;
    };
    const Case cases[] = {
        {0.5, 0.2, 0}, {0.8, 0.2, 0}, {0.9, 0.2, 0.5}, {1, 0.2, 1},   {0.95, 0.2, 0.84375},
        {0, 1, 0},     {0.5, 1, 0.5}, {1, 0, 0},       {0.999, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BlizzardFilter::snowOf(c.noise, c.thickness), c.snow, 1e-12)
            << c.noise << " at " << c.thickness;
}

TEST(BlizzardFilterSnow, TheLayersDriftWithTheWindAndFallNearFastest) {
    // The near layer's pattern moves 0.1 x wind sideways and 0.98 down per unit of time, the others less: the
    // noise coordinates each layer asks for at the image's corner, where the wobble has no effect.
    std::vector<std::pair<double, double>> asked;
    auto record = [&](double s, double t) {
        asked.emplace_back(s, t);
        return 0.0;
    };
    BlizzardFilter::shade(0, 0, {0, 0, 0, 1}, record, {10, 0.2, 5});
    ASSERT_EQ(asked.size(), 3u);
    const double ox = 0.1 * -5 * 10, oy = 0.1 * -9.8 * 10;
    EXPECT_NEAR(asked[0].first, ox * 0.5, 1e-9);
    EXPECT_NEAR(asked[0].second, oy * 0.5, 1e-9);
    EXPECT_NEAR(asked[1].first, BlizzardFilter::MIDDLE_DRIFT * ox, 1e-9);
    EXPECT_NEAR(asked[2].first, BlizzardFilter::FAR_DRIFT * ox * 1.5, 1e-9);
    EXPECT_LT(BlizzardFilter::FAR_DRIFT, BlizzardFilter::MIDDLE_DRIFT);
}

} // namespace
