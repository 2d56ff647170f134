/*
 * Sends clips through real files on disk and reads them back by asset id, both directly with
 * KavuFormatter and by constructing a KavuPlayer. The fixture points the static AssetManager at a
 * temporary directory, write() puts encoded clips there, and TearDown resets the manager and
 * deletes the directory. Good files must load without a log line, while bad ones must leave a
 * usable empty clip and exactly one line.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class KavuClipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        _dir = fs::temp_directory_path() / ("kavu-clips-" + std::to_string(::getpid()));
        fs::create_directories(_dir / "amf");
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>(_dir.string() + "/", false));
        // Ids of this type resolve below "amf/", which is why write() adds that directory while
        // the tests name files without it.
        AssetManager::addAssetTypeSource("amf", "amf/");
        KavuPlayerController::reset();
    }
    void TearDown() override {
        KavuPlayerController::reset();
        AssetManager::reset();
        fs::remove_all(_dir);
    }
    void write(const std::string& id, const std::vector<uint8_t>& bytes) {
        fs::path file = _dir / "amf" / id;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::shared_ptr<KavuClip> clip() {
        TestClip c;
        int inner = c.timeline(2);
        c.image(inner, {1, 2}, "btn.key", 0);
        int root = c.timeline(3);
        c.child(root, {1, 2, 3}, "btn", inner);
        c.label(root, "end", 3);
        return c.build(root);
    }

    fs::path _dir;
};

TEST_F(KavuClipFileTest, ClipFilesAreReadThroughTheAssetManager) {
    write("screens/title/title.amf", KavuFormatter::getAmfFile(*clip()));
    write("plain.amf", KavuFormatter::getAmfFile(*clip(), false));
    gw::LogCapture log;
    auto read = KavuFormatter::getFromAmfFile("screens/title/title.amf");
    EXPECT_TRUE(*read == *clip());
    EXPECT_TRUE(*KavuFormatter::getFromAmfFile("plain.amf", false) == *clip());

    KavuPlayer player("screens/title/title.amf", "", "i");
    EXPECT_TRUE(player.gotoAndStopLabel("end"));
    EXPECT_EQ(player.getChildrenNames(""), (std::vector<std::string>{"btn"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(KavuClipFileTest, AMissingOrDamagedFileGivesTheEmptyClipAndOneLine) {
    std::vector<uint8_t> good = KavuFormatter::getAmfFile(*clip());
    write("cut.amf", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    // This file is intact but not compressed. The player reads it as compressed, so it is reported
    // as damaged, not as missing.
    write("plain.amf", KavuFormatter::getAmfFile(*clip(), false));
    struct Row {
        const char* id;
        bool compressed;
        const char* line;
    };
    for (Row row :
         {Row{"missing.amf", true, "[KavuFormatter.getFromAmfFile] no clip file \"missing.amf\""},
          Row{"cut.amf", true, "[KavuFormatter.getFromAmfFile] damaged clip file \"cut.amf\""},
          Row{"plain.amf", true, "[KavuFormatter.getFromAmfFile] damaged clip file \"plain.amf\""},
          Row{"../escape.amf", true, "[KavuFormatter.getFromAmfFile] no clip file \"../escape.amf\""}}) {
        SCOPED_TRACE(row.id);
        gw::LogCapture log;
        KavuPlayer player(row.id);
        EXPECT_TRUE(log.contains(row.line));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(player.clip()->timelineLibrary.empty());
        // A player on the empty clip has to stay callable: seeking fails, the current frame is -1,
        // and update and render simply have to return.
        EXPECT_FALSE(player.gotoAndStop(2));
        EXPECT_EQ(player.getCurrentFrame(), -1);
        player.update(50);
        player.render();
    }
}

} // namespace
