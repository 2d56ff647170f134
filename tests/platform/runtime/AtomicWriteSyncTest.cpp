#include "harness/TempFolder.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// What stood on disk at each fsync while a test listens.
struct Sync {
    fs::path synced;
    bool targetIsNew; // the target already held the new bytes
};
std::vector<Sync>* syncs = nullptr;
fs::path target;
std::vector<uint8_t> newBytes;
} // namespace

// This program's fsync: it notes what each call syncs, then syncs it as the C library would.
extern "C" int fsync(int fd) {
    if (syncs) {
        char path[4096];
        ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
        syncs->push_back({n > 0 ? fs::path(std::string(path, static_cast<std::size_t>(n))) : fs::path(),
                          gw::Files::readAll(target) == newBytes});
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// A rename is an entry in the folder: until the folder is synced too, a power cut can bring back the old file
// (or none) after the new one was reported saved.
TEST(AtomicWriteSync, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    const fs::path dir = freshTempFolder("sync");
    target = fs::canonical(dir) / "saveData.sav";
    ASSERT_TRUE(gw::Files::writeAtomic(target, {1, 2, 3}));
    newBytes = {4, 5};
    std::vector<Sync> seen;
    syncs = &seen;
    const bool written = gw::Files::writeAtomic(target, newBytes);
    syncs = nullptr;
    ASSERT_TRUE(written);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].synced.filename(), "saveData.sav.tmp");
    EXPECT_FALSE(seen[0].targetIsNew);
    EXPECT_EQ(seen[1].synced, target.parent_path());
    EXPECT_TRUE(seen[1].targetIsNew);
    fs::remove_all(dir);
}
