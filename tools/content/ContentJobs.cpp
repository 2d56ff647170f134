#include "content/ContentJobs.h"

#include "content/art/Art.h"
#include "content/art/ClipFiles.h"
#include "content/art/KeyIcons.h"
#include "content/art/ShellJobs.h"
#include "platform/vector/Builders.h"

#include <functional>

namespace gw::content {

namespace {

// What every converted clip is made with besides its own drawing code.
const std::vector<std::string> CLIP_TOOLING = {"tools/content/art/ClipFiles.cpp",
                                               "tools/content/art/Palette.h",
                                               "tools/content/atlas",
                                               "src/framework/kavu/export",
                                               "src/framework/kavu/data",
                                               "src/platform/vector",
                                               "src/platform/bytes",
                                               "src/platform/display/AtfFormat.cpp",
                                               "src/platform/display/RgbaImage.cpp"};

ContentJob clipJob(const std::string& stem, std::vector<std::string> art,
                   std::function<std::shared_ptr<vector::MovieClip>()> make) {
    art.insert(art.end(), CLIP_TOOLING.begin(), CLIP_TOOLING.end());
    return {stem, std::move(art), [stem, make](const JobContext& ctx) {
                return clipFiles(make(), stem, KavuExportOptions(), ctx.threads);
            }};
}

} // namespace

std::vector<ContentJob> contentJobs() {
    std::vector<ContentJob> jobs;
    jobs.push_back(clipJob("framework/loadingScreen/loadingScreen",
                           {"tools/content/art/LoadingScreen.cpp", "tools/content/art/Ghost.cpp"},
                           loadingScreenClip));
    jobs.push_back(clipJob("framework/achievementPopup/achievementPopup",
                           {"tools/content/art/AchievementPopup.cpp", "src/game/data/OruConfig.h",
                            "tools/content/art/Ghost.cpp"},
                           achievementPopupClip));
    // The glyphs as the buttons of every clip carry them, in a child named "key".
    jobs.push_back(clipJob("framework/keyIcons/keyIcons", {"tools/content/art/KeyIcons.cpp"}, [] {
        auto root = vector::clip(1);
        root->add(keyIconClip(), "key");
        return root;
    }));
    // The menu films, pictures and sounds of the title, options, credits, tutorial, ending and final screens.
    for (ContentJob& job : shellJobs(CLIP_TOOLING))
        jobs.push_back(std::move(job));
    return jobs;
}

} // namespace gw::content
