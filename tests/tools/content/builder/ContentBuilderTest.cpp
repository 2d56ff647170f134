/*
 * Runs a content builder over a throwaway source tree and checks when a job runs again and when
 * its earlier output is reused. The runs start from new builders on the same folders, so what one
 * run knows of another has to survive outside the builder object. Jobs are small functions that
 * count or vary their work, and the tests compare those counts, the reported names and the files
 * on disk. The last tests cover the comparison that ignores comments and layout in code, and the
 * reading of a job count from make and ninja.
 */
#include "content/builder/ContentBuilder.h"
#include "content/builder/BuildJobs.h"
#include "content/builder/CodeText.h"
#include "harness/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

using namespace gw::content;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before a builder looks at it.
    std::ofstream(p, std::ios::binary) << s;
}

AssetFile file(std::string path, const std::string& text) {
    return {std::move(path), {text.begin(), text.end()}};
}

// Gives each test its own source tree with two files in a folder and one beside it, and removes
// sources, outputs and cache together afterwards.
class ContentBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = freshTempFolder("content");
        writeAll(root / "src/art/a.txt", "alpha");
        writeAll(root / "src/art/deep/b.txt", "beta");
        writeAll(root / "src/other.txt", "other");
    }
    void TearDown() override { fs::remove_all(root); }

    // Each call makes a new builder on the same three folders; calling it twice therefore stands
    // for two separate runs of the tool.
    ContentBuilder builder(int threads = 4) {
        return ContentBuilder(
            {(root / "src").string(), (root / "out").string(), (root / "cache").string(), threads});
    }
    // A job that copies its source folder's first file into two outputs and counts its runs.
    ContentJob job(std::string name, std::atomic<int>& runs, std::vector<std::string> sources = {"art"}) {
        // The function keeps references to runs and the fixture, so both must outlive the job. It
        // reads art/a.txt whatever sources says: that list only decides when the job has to run
        // again. The counter is atomic because jobs may run on several threads.
        return {name, std::move(sources), [this, name, &runs](const JobContext& ctx) {
                    ++runs;
                    std::string a = readAll(fs::path(ctx.sourceDir) / "art/a.txt");
                    return std::vector<AssetFile>{file("xml/" + name + ".xml", a),
                                                  file("amf/" + name + ".amf", a + "!")};
                }};
    }

    fs::path root;
};

} // namespace

TEST_F(ContentBuilderTest, ReusesAJobUntilItsSourcesOrOutputsChange) {
    std::atomic<int> runs{0}, otherRuns{0};
    std::vector<ContentJob> jobs = {job("one", runs), job("two", otherRuns, {"other.txt"})};

    auto first = builder().run(jobs);
    // Names come back in the order of the job list, even with four threads.
    EXPECT_EQ(first.built, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(readAll(root / "out/amf/one.amf"), "alpha!");

    auto second = builder().run(jobs);
    EXPECT_TRUE(second.built.empty());
    EXPECT_EQ(second.reused.size(), 2u);

    // A file deep in a source folder counts; the other job's sources did not change.
    writeAll(root / "src/art/deep/b.txt", "gamma");
    auto third = builder().run(jobs);
    EXPECT_EQ(third.built, std::vector<std::string>{"one"});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(otherRuns, 1);

    // An output that was removed or changed by hand is made again.
    fs::remove(root / "out/xml/one.xml");
    // Each job loses just one of its two outputs, one by removal and one by a change, and either
    // is enough for a new run.
    writeAll(root / "out/amf/two.amf", "tampered");
    auto fourth = builder().run(jobs);
    EXPECT_EQ(fourth.built, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(readAll(root / "out/xml/one.xml"), "alpha");
    EXPECT_EQ(readAll(root / "out/amf/two.amf"), "alpha!");
}

TEST_F(ContentBuilderTest, RemovesWhatAJobNoLongerMakes) {
    int variant = 0;
    // variant is captured by reference, so the same job makes fewer files on its second run.
    ContentJob j{"shrinks", {"art"}, [&variant](const JobContext&) {
                     std::vector<AssetFile> files = {file("xml/keep.xml", "k")};
                     if (variant == 0) files.push_back(file("png-and/gone.png", "g"));
                     return files;
                 }};
    builder().run({j});
    ASSERT_TRUE(fs::exists(root / "out/png-and/gone.png"));
    variant = 1;
    // The builder cannot see variant, so a source has to change or the job would be reused and the
    // old file would stay.
    writeAll(root / "src/art/a.txt", "changed");
    builder().run({j});
    EXPECT_FALSE(fs::exists(root / "out/png-and/gone.png"));
    EXPECT_TRUE(fs::exists(root / "out/xml/keep.xml"));
}

TEST_F(ContentBuilderTest, AFailingJobIsReportedRunsAgainAndLeavesTheOthersBuilt) {
    std::atomic<int> runs{0};
    bool fail = true;
    std::vector<ContentJob> jobs = {
        job("good", runs),
        {"bad",
         {"art"},
         [&fail](const JobContext&) -> std::vector<AssetFile> {
             // An exception must end only this job; its message is reported after the job's name
             // and a colon.
             if (fail) throw std::runtime_error("no picture");
             return {file("xml/bad.xml", "ok")};
         }},
        {"escapes",
         {},
         [](const JobContext&) { return std::vector<AssetFile>{file("../outside.txt", "x")}; }},
    };
    auto result = builder().run(jobs);
    EXPECT_FALSE(result.ok());
    // The failures follow the order of the jobs, "bad" before "escapes".
    ASSERT_EQ(result.failed.size(), 2u);
    EXPECT_EQ(result.failed[0], "bad: no picture");
    EXPECT_NE(result.failed[1].find("refused output path"), std::string::npos);
    // Seen from the out folder, "../outside.txt" would land directly in root, so that is the place
    // to look.
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
    EXPECT_EQ(result.built, std::vector<std::string>{"good"});

    fail = false;
    auto again = builder().run(jobs);
    // "bad" runs again although its sources are the same, since a failure is not kept as a result.
    // "good" is reused, and "escapes" fails once more and so is not listed.
    EXPECT_EQ(again.built, std::vector<std::string>{"bad"});
}

TEST_F(ContentBuilderTest, RunsJobsSideBySide) {
    // A job waits until a second one runs beside it, however busy the machine: a builder that ran one job at
    // a time would never get there (the minute only guards against waiting for ever).
    std::mutex m;
    std::condition_variable changed;
    int inside = 0, most = 0;
    bool met = false, gaveUp = false;
    std::vector<ContentJob> jobs;
    for (int i = 0; i < 8; ++i)
        jobs.push_back({"job" + std::to_string(i), {"other.txt"}, [&, i](const JobContext&) {
                            // The lock guards the four shared variables. Waiting below releases
                            // it, which is what lets a second job come in.
                            std::unique_lock lock(m);
                            most = std::max(most, ++inside);
                            // Once two jobs have met, this stays true, so later jobs pass without
                            // waiting.
                            met = met || inside > 1;
                            changed.notify_all();
                            changed.wait_for(lock, std::chrono::minutes(1), [&] { return met || gaveUp; });
                            // If the first wait ran out, later jobs stop waiting too, so a builder
                            // working one job at a time fails after one minute and not after
                            // eight.
                            gaveUp = !met;
                            --inside;
                            return std::vector<AssetFile>{file("xml/" + std::to_string(i) + ".xml", "x")};
                        }});
    auto result = builder(4).run(jobs);
    EXPECT_EQ(result.built.size(), 8u);
    EXPECT_TRUE(met);
    // The thread count passed to the builder is an upper limit on jobs running at once.
    EXPECT_LE(most, 4);
}

TEST_F(ContentBuilderTest, TheSourceHashCoversNamesContentAndMissingFiles) {
    std::atomic<int> runs{0};
    ContentBuilder b = builder();
    std::string base = b.sourceHash(job("a", runs));
    EXPECT_EQ(base, b.sourceHash(job("a", runs)));
    // The job's name is part of the hash, so two jobs with the same sources still differ.
    EXPECT_NE(base, b.sourceHash(job("b", runs)));
    // Neither source exists, yet the missing names must still tell the two hashes apart.
    EXPECT_NE(b.sourceHash(job("a", runs, {"nothing"})), b.sourceHash(job("a", runs, {"nothing2"})));
    // Renaming leaves the bytes alone, so a changed hash here can only come from the file's name.
    fs::rename(root / "src/art/deep/b.txt", root / "src/art/deep/c.txt");
    EXPECT_NE(base, b.sourceHash(job("a", runs)));
}

TEST(CodeTextTest, CommentsAndLayoutDoNotCountWhatTheCompilerReadsDoes) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Comment marks inside a string, raw string or character literal belong to the code, and the
    // mark in 1'000 must not open a literal. Spaces may go only where the tokens stay the same: "+
    // +b" differs from "++b". The end of a line counts after a #define, unless a backslash
    // continues it.
    const Case cases[] = {
        {"int a = 1;\n", "int a = 1; // the count\n", true},
        {"int a = 1;\n", "// why it is one\nint a = 1;\n", true},
        {"int a = 1;\n", "int /* the */ a = 1;\n", true},
        {"int a = 1;\nint b;\n", "int a = 1; /* one\n two */\nint b;\n", true},
        {"f(a, b);\n", "    f(a,   b);\n\n\n", true},
        {"int a = 1;\n", "int a = 2;\n", false},
        {"s = \"a // b\";\n", "s = \"a // c\";\n", false},
        {"s = \"a  b\";\n", "s = \"a b\";\n", false},
        {"s = \"q\\\" // x\";\n", "s = \"q\\\" // y\";\n", false},
        {"s = R\"(x /* y */)\";\n", "s = R\"(x /* z */)\";\n", false},
        {"s = R\"d(a )\" // b)d\";\n", "s = R\"d(a )\" // c)d\";\n", false},
        {"c = '\"'; // \"\n", "c = '\"';\n", true},
        {"n = 1'000; // x\n", "n = 1'000;\n", true},
        {"n = 1'000;\n", "n = 1'001;\n", false},
        {"s = u8\"a // b\";\n", "s = u8\"a // c\";\n", false},
        {"x = a/b;\n", "x = a/b; // c\n", true},
        {"void f() { g(1, 2); }\n", "void f()\n{\n    g(1,\n      2);\n}\n", true},
        {"int x = a + +b;\n", "int x = a ++b;\n", false},
        {"unsigned int x;\n", "unsignedint x;\n", false},
        {"#define A 1\nint b;\n", "#define A 1 int b;\n", false},
        {"#define A(x) \\\n    (x + 1)\n", "#define A(x) (x + 1) // one more\n", true},
    };
    for (const Case& c : cases) {
        // Both texts go into the failure message, since the table's rows have no names.
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(codeText(c.a) == codeText(c.b), c.same);
    }
    EXPECT_TRUE(isCodeFile("src/platform/bytes/Amf3.cpp"));
    EXPECT_TRUE(isCodeFile("tools/content/art/Palette.h"));
    EXPECT_FALSE(isCodeFile("content/buildings/museum.json"));
}

TEST_F(ContentBuilderTest, ACodeSourceCountsByItsCodeAndADataSourceByItsBytes) {
    std::atomic<int> runs{0};
    // A code file in the same folder as the data files, so one job depends on both kinds.
    writeAll(root / "src/art/Draw.cpp", "void draw() { line(1, 2); }\n");
    std::vector<ContentJob> jobs = {job("one", runs)};
    builder().run(jobs);
    ASSERT_EQ(runs, 1);
    struct Change {
        const char* file;
        const char* text;
        bool runs;
    };
    // The changes build on each other: each is compared with the state the one before left behind.
    // The first only adds a comment and line breaks, the second alters a number. In the text file
    // "//" and a second space are data, so both lead to a run.
    for (Change c :
         {Change{"art/Draw.cpp", "// Draws the line.\nvoid draw() {\n    line(1, 2);\n}\n", false},
          Change{"art/Draw.cpp", "void draw() { line(1, 3); }\n", true},
          Change{"art/a.txt", "alpha // beta", true}, Change{"art/a.txt", "alpha  // beta", true}}) {
        SCOPED_TRACE(c.text);
        // The count is taken before each change because runs goes on growing through the loop.
        const int before = runs;
        writeAll(root / "src" / c.file, c.text);
        builder().run(jobs);
        EXPECT_EQ(runs, before + (c.runs ? 1 : 0));
    }
}

TEST(BuildJobsTest, TheJobCountIsReadFromMakeflagsAndFromANinjaCommandLine) {
    struct Flags {
        const char* makeflags;
        // Empty when no usable count is found.
        std::optional<int> jobs;
    };
    // In these flags the number must be joined to its option, so "-j 2" gives nothing. Zero is not
    // a count, and what follows "--" is a variable assignment whose "-j9" must be ignored.
    for (Flags f : {Flags{" -j4 --jobserver-auth=3,4", 4}, Flags{"-j12", 12}, Flags{"--jobs=3", 3},
                    Flags{"-k -j 2", std::nullopt}, Flags{"", std::nullopt}, Flags{"-j0", std::nullopt},
                    Flags{"w -- FOO=-j9", std::nullopt}}) {
        SCOPED_TRACE(f.makeflags);
        EXPECT_EQ(jobsInMakeflags(f.makeflags), f.jobs);
    }
    struct Command {
        std::vector<std::string> argv;
        std::optional<int> jobs;
    };
    // On a ninja command line the number may be joined or be the next argument. A "-j" at the end,
    // or one followed by something that is not a number, gives nothing.
    for (const Command& c :
         {Command{{"/usr/bin/ninja", "-j", "4"}, 4}, Command{{"ninja", "-C", "build", "-j6"}, 6},
          Command{{"ninja", "-j", "4", "gloomwick"}, 4}, Command{{"ninja"}, std::nullopt},
          Command{{"ninja", "-j"}, std::nullopt}, Command{{"ninja", "-j", "x"}, std::nullopt}}) {
        SCOPED_TRACE(c.argv.back());
        EXPECT_EQ(jobsInNinjaCommand(c.argv), c.jobs);
    }
}
