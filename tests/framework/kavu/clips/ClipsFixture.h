#pragma once

#include "content/ContentFixture.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timers.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

// The framework's overlay clips played from the content the build made, one frame at a time on the manual
// clock.
class ClipsTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        KavuPlayerController::reset();
        FrameTime::reset();
        gw::Timers::reset();
        // Each test's frames from exactly 0, whichever tests of the program ran before it.
        gw::Clock::reset();
    }
    void TearDown() override {
        KavuPlayerController::reset();
        gw::Timers::reset();
        ContentTest::TearDown();
        if (!_copyDir.empty()) std::filesystem::remove_all(_copyDir);
    }

    static void frames(int count, double ms) {
        for (int i = 0; i < count; ++i)
            gw::Runtime::step(ms);
    }

    // Reads from now on from an application folder holding those built files of one clip stem whose paths
    // below assets/ pass the filter.
    template <typename Filter> void useCopyOf(const std::string& stem, Filter keep) {
        namespace fs = std::filesystem;
        _copyDir = fs::temp_directory_path() / ("gloomwick-clips-" + std::to_string(::getpid()));
        fs::remove_all(_copyDir);
        for (const auto& entry : fs::recursive_directory_iterator(assetsDir())) {
            if (!entry.is_regular_file()) continue;
            std::string rel = fs::relative(entry.path(), assetsDir()).generic_string();
            if (rel.find(stem) == std::string::npos || !keep(rel)) continue;
            fs::create_directories((_copyDir / "assets" / rel).parent_path());
            fs::copy_file(entry.path(), _copyDir / "assets" / rel);
        }
        gw::Files::setAppDir(_copyDir);
    }

private:
    std::filesystem::path _copyDir;
};

// How far two straight-alpha pictures of one size are apart, per premultiplied channel.
inline int largestDifference(const gw::RgbaImage& a, const gw::RgbaImage& b) {
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int aa = a.pixels[i + 3], ba = b.pixels[i + 3];
        worst = std::max(worst, std::abs(aa - ba));
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(a.pixels[i + c] * aa / 255 - b.pixels[i + c] * ba / 255));
    }
    return worst;
}

inline int64_t visiblePixels(const gw::RgbaImage& img) {
    int64_t n = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        n += img.pixels[i] > 0;
    return n;
}
