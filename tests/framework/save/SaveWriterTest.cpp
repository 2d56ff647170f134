#include "framework/save/SaveWriter.h"
#include "framework/files/TempFolders.h"
#include "framework/save/FileSaveMethod.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <future>
#include <mutex>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
gw::Bytes bytesOf(uint8_t b) {
    return gw::Bytes(3, b);
}

// Holds each write until the test lets them all go, and keeps what was written.
struct HeldWrites {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::mutex mutex;
    std::vector<gw::Bytes> written;

    SaveWriter::Write write() {
        return [this](const gw::Bytes& data, std::string&) {
            open.wait();
            std::lock_guard<std::mutex> lock(mutex);
            written.push_back(data);
            return true;
        };
    }
};

class SaveWriterTest : public TempFolders {
protected:
    fs::path file() const { return storage / "saveData.sav"; }
    std::string fileContent() const { return contentOf(file()); }
};
} // namespace

// Saves come faster than a slow disk takes them: the one being written finishes, the ones waiting behind it
// give way to the latest, and the latest is what the file holds in the end.
TEST_F(SaveWriterTest, KeepsOnlyTheLatestPendingSaveAndWritesItLast) {
    HeldWrites held;
    SaveWriter writer(file(), held.write());
    EXPECT_EQ(writer.submit(bytesOf(1)), 1u);
    EXPECT_EQ(writer.submit(bytesOf(2)), 2u);
    EXPECT_EQ(writer.submit(bytesOf(3)), 3u);
    held.gate.set_value();
    writer.flush();
    // The writer held the first (or the second, had it not reached the first yet); the rest waited.
    ASSERT_LE(held.written.size(), 2u);
    EXPECT_EQ(held.written.back(), bytesOf(3));
    EXPECT_EQ(writer.lastWritten(), 3u);
}

TEST_F(SaveWriterTest, AFlushAndTheEndOfTheWriterLeaveTheLastSaveInTheFile) {
    {
        SaveWriter writer(file());
        writer.submit(bytesOf(1));
        writer.flush();
        EXPECT_EQ(fileContent(), std::string(3, '\1'));
        writer.submit(bytesOf(2));
        writer.submit(bytesOf(4));
    }
    EXPECT_EQ(fileContent(), std::string(3, '\4'));
    EXPECT_FALSE(fs::exists(storage / "saveData.sav.tmp"));
}

TEST_F(SaveWriterTest, AFailedSaveIsLoggedOnceAndTheNextSaveTriesAgain) {
    SaveWriter writer(file());
    fs::create_directories(storage / "saveData.sav.tmp"); // where the new file would be written
    gw::LogCapture log;
    for (uint8_t b : {1, 2, 3}) {
        writer.submit(bytesOf(b));
        writer.flush();
    }
    EXPECT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("[SaveWriter.write]"));
    EXPECT_EQ(writer.lastWritten(), 0u);
    EXPECT_FALSE(fs::exists(file()));

    fs::remove(storage / "saveData.sav.tmp");
    writer.submit(bytesOf(5));
    writer.flush();
    EXPECT_EQ(writer.lastWritten(), 4u);
    EXPECT_EQ(fileContent(), std::string(3, '\5'));
    EXPECT_EQ(log.lines().size(), 1u);
}

namespace {
// A slot list whose slot 1 is save `n` as 64 KB that all follow from n: a file cut or mixed from two saves
// cannot pass for a whole one.
gw::Bytes saveNumber(uint64_t n) {
    gw::Bytes slot(64 * 1024);
    std::memcpy(slot.data(), &n, sizeof n);
    for (std::size_t i = sizeof n; i < slot.size(); ++i)
        slot[i] = static_cast<uint8_t>(n * 31 + i);
    AbstractSaveMethod::Slots slots(2);
    slots[1] = std::make_shared<gw::ByteArray>(std::move(slot));
    return FileSaveMethod::encodeSlots(slots);
}

// The number of the save a file holds, or 0 when the file is not one whole save.
uint64_t wholeSaveIn(const fs::path& file) {
    auto data = gw::Files::readAll(file);
    if (!data) return 0;
    auto slots = FileSaveMethod::decodeSlots(*data, nullptr);
    if (!slots || slots->size() != 2 || !(*slots)[1]) return 0;
    uint64_t n = 0;
    std::memcpy(&n, (*slots)[1]->data().data(), sizeof n);
    return saveNumber(n) == *data ? n : 0;
}

// Saves as fast as it can and reports through `out` the number of each save the writer has finished. A writer
// that finishes nothing in two million saves ends the child, so the parent hears the end of the pipe rather
// than waiting for good.
[[noreturn]] void saveUntilKilled(const fs::path& file, int out) {
    SaveWriter writer(file);
    uint64_t reported = 0, sinceReport = 0;
    for (uint64_t n = 1;; ++n) {
        writer.submit(saveNumber(n));
        uint64_t done = writer.lastWritten();
        if (done == reported) {
            if (++sinceReport > 2000000) ::_exit(2);
            continue;
        }
        if (::write(out, &done, sizeof done) != sizeof done) ::_exit(1);
        reported = done;
        sinceReport = 0;
    }
}

struct Child {
    pid_t pid = -1;
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};
} // namespace

// A process killed at any moment of a save, even in the middle of writing the file, leaves the last save the
// writer finished, or a later one, whole. The moments come from a fixed seed: the kill follows a given number
// of finished saves, not a time.
TEST_F(SaveWriterTest, AProcessKilledWhileItSavesLeavesTheLastFinishedSaveWhole) {
    std::mt19937 seeds(2024);
    for (int round = 0; round < 6; ++round) {
        const int reports = std::uniform_int_distribution<int>(1, 40)(seeds);
        SCOPED_TRACE(testing::Message() << "killed after " << reports << " finished saves");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        Child child;
        child.pid = ::fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            ::close(fds[0]);
            saveUntilKilled(file(), fds[1]);
        }
        ::close(fds[1]);
        uint64_t last = 0;
        int heard = 0;
        while (heard < reports && ::read(fds[0], &last, sizeof last) == sizeof last)
            ++heard;
        ASSERT_EQ(heard, reports);
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status));
        // Reports already in the pipe when the kill came.
        for (uint64_t more; ::read(fds[0], &more, sizeof more) == sizeof more;)
            last = more;
        ::close(fds[0]);

        const uint64_t inFile = wholeSaveIn(file());
        EXPECT_NE(inFile, 0u) << "the file is no whole save";
        EXPECT_GE(inFile, last);
    }
}
