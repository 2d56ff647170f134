/*
 * Exercises saving and loading of CSV, XML, text, bytes, AMF and PNG files in temporary folders.
 * The File calls take a whole path, the Folder calls a folder and a name, and the Path calls a
 * string that may be an app URL. Failures come back as an empty or false result and, depending on
 * the format and the cause, a log line, so many tests capture the log and check both. The fixture
 * supplies the folders and the helpers that write and read files behind the manager's back.
 */
#include "framework/files/FileManager.h"
#include "framework/files/TempFolders.h"

#include "platform/bytes/AmfRecord.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

using Files = TempFolders;

// A CRLF at the end of the content leaves a last row with one empty cell, and stripping more rows
// than there are gives no rows. Cells are not trimmed. A blank at the start of a cell is logged
// with the word Blank and one at the end without it, so a cell with both is logged twice.
TEST_F(Files, SplitsCsvAtCrLfAndCommasAndReportsBlankEdges) {
    struct Case {
        const char* content;
        int strip;
        FileManager::Rows rows;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"h1,h2\r\na,b\r\n", 1, {{"a", "b"}, {""}}, {}},
        {"h1,h2\r\na,b\r\n", 0, {{"h1", "h2"}, {"a", "b"}, {""}}, {}},
        {"h1,h2\r\na,b\r\n", 5, {}, {}},
        {"x\ny,z", 0, {{"x\ny", "z"}}, {}}, // a bare line feed does not end a row
        {"a, b", 0, {{"a", " b"}}, {"[FileManager.loadCSVFile] Blank   b --- a, b"}},
        {"c ,d", 0, {{"c ", "d"}}, {"[FileManager.loadCSVFile] c  --- c ,d"}},
        {" e ",
         0,
         {{" e "}},
         {"[FileManager.loadCSVFile] Blank   e  ---  e ", "[FileManager.loadCSVFile]  e  ---  e "}},
    };
    for (const auto& c : cases) {
        put(storage / "t.csv", c.content);
        // Created anew for each case, so it holds only the lines of that case.
        gw::LogCapture log;
        EXPECT_EQ(FileManager::loadCSVFolder(storage, "t", c.strip), c.rows) << c.content;
        EXPECT_EQ(log.lines(), c.log) << c.content;
    }
    EXPECT_TRUE(FileManager::loadCSVFile(storage / "missing.csv").empty());

    // Rows are joined by CRLF with none after the last, so reading the file back adds no empty
    // row.
    ASSERT_TRUE(FileManager::saveCSVFile(storage / "w.csv", {{"a", "b"}, {"c"}}));
    EXPECT_EQ(contentOf(storage / "w.csv"), "a,b\r\nc");
}

TEST_F(Files, WritesXmlWithItsDeclarationAndReadsItBack) {
    // Even a document without a root gets its declaration.
    ASSERT_TRUE(FileManager::saveXMLFile(storage / "empty.xml", gw::XmlDocument()));
    EXPECT_EQ(contentOf(storage / "empty.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    gw::XmlDocument doc;
    gw::XmlNode atlas = doc.setRoot("TextureAtlas");
    atlas.setAttribute("imagePath", "a b.png");
    atlas.appendChild("SubTexture").setAttribute("name", "r1");
    // Missing folders are created on the way, and the result is the full path with the extension
    // added.
    auto file = FileManager::saveXMLFolder(storage / "deep/er", "atlas", doc);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, storage / "deep/er/atlas.xml");
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // layout of the rest open.
    EXPECT_EQ(contentOf(*file).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas", 0), 0u);

    gw::XmlDocument back = FileManager::loadXMLFolder(storage / "deep/er", "atlas");
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.root().attribute("imagePath"), "a b.png");
    EXPECT_EQ(back.root().children("SubTexture").at(0).attribute("name"), "r1");

    gw::LogCapture log;
    // A missing file and a malformed one both give an empty document, but only the malformed one
    // is logged.
    EXPECT_TRUE(FileManager::loadXMLFile(storage / "missing.xml").empty());
    EXPECT_TRUE(log.lines().empty());
    put(storage / "bad.xml", "<a><b></a>");
    EXPECT_TRUE(FileManager::loadXMLFile(storage / "bad.xml").empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Files, ReadsAndWritesTextAndBytesWhole) {
    auto file = FileManager::saveTextFolder(storage / "a/b/c", "note", "caf\xC3\xA9");
    ASSERT_TRUE(file);
    EXPECT_EQ(contentOf(storage / "a/b/c/note.txt"), "caf\xC3\xA9"); // no byte-order mark
    EXPECT_EQ(FileManager::loadTextFolder(storage / "a/b/c", "note"), "caf\xC3\xA9");

    gw::ByteArray bytes(std::vector<uint8_t>{1, 2, 3});
    // The position stands at the end on purpose: saving must still write all three bytes, and it
    // leaves the position at 0.
    bytes.setPosition(3);
    ASSERT_TRUE(FileManager::saveBytesFolder(storage / "bin", "x", bytes, "dat"));
    EXPECT_EQ(bytes.position(), 0u);
    auto back = FileManager::loadBytesFolder(storage / "bin", "x", "dat");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data(), bytes.data());
    EXPECT_EQ(back->position(), 0u);

    gw::LogCapture log;
    // A missing text file gives an empty string without a log line, whereas missing bytes give no
    // value and one line.
    EXPECT_EQ(FileManager::loadTextFile(storage / "missing.txt"), "");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(FileManager::loadBytesFile(storage / "missing.dat"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[FileManager.loadBytesFile] Failed to load file: " +
                                                    (storage / "missing.dat").string()});
}

TEST_F(Files, AFolderOrABlockedPathIsAFailureNotACrash) {
    fs::create_directories(storage / "dir.dat");
    gw::LogCapture log;
    // Each of the four failing calls here logs one line. A folder in place of a text file is thus
    // reported, unlike a missing one.
    EXPECT_FALSE(FileManager::loadBytesFile(storage / "dir.dat"));
    EXPECT_EQ(FileManager::loadTextFile(storage / "dir.dat"), "");
    put(storage / "plain", "x");
    EXPECT_FALSE(
        FileManager::saveTextFile(storage / "plain/under.txt", "y")); // a file where a folder should be
    EXPECT_FALSE(FileManager::saveTextFolder(storage / "plain", "under", "y"));
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(Files, ResolvesAppUrlsInsideTheAppFolderOnly) {
    put(app / "dev.txt", "1");
    put(root / "outside.txt", "1");
    EXPECT_TRUE(FileManager::existsPath("app:/dev.txt"));
    EXPECT_FALSE(FileManager::existsPath("app:/cheats.txt"));
    // The file does exist, as the native path below shows, so it is refused because the URL climbs
    // out of the app folder.
    EXPECT_FALSE(FileManager::existsPath("app:/../outside.txt"));
    EXPECT_TRUE(FileManager::existsPath((root / "outside.txt").string())); // a native path is taken as it is
    EXPECT_EQ(FileManager::loadTextPath("app:/dev.txt"), "1");
    EXPECT_TRUE(FileManager::existsFolder(app, "dev.txt"));
}

namespace {
// A record with two fields, listed in GW_RECORD, that serves as the value written to AMF files.
struct Score {
    int points = 0;
    std::string who;
    GW_RECORD(Score, points, who)
};
} // namespace

TEST_F(Files, ReadsAndWritesOneAmfValue) {
    // The alias has to be registered before saving, since a record without one is not written.
    gw::ClassAliases::registerRecord<Score>("test.Score");
    ASSERT_TRUE(FileManager::saveAMFFile(storage / "s.amf", Score{12, "me"}));
    auto doc = FileManager::loadAMFFolder(storage, "s");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->value.asRecord<Score>());
    EXPECT_EQ(doc->value.asRecord<Score>()->points, 12);

    ASSERT_TRUE(FileManager::saveAMFFolder(storage / "new", "v", gw::AmfValue("text")));
    EXPECT_EQ(FileManager::loadAMFPath((storage / "new/v.amf").string())->value.asString(), "text");

    gw::LogCapture log;
    EXPECT_FALSE(FileManager::loadAMFFile(storage / "missing.amf"));
    EXPECT_TRUE(log.lines().empty());
    // Bytes that cannot be read as a value give nothing and one log line, while a missing file is
    // silent.
    put(storage / "bad.amf", "\x0A\x7F");
    EXPECT_FALSE(FileManager::loadAMFFile(storage / "bad.amf"));
    EXPECT_EQ(log.lines().size(), 1u);
    // The registry is shared by the whole program, so the alias must not leak into other tests.
    gw::ClassAliases::reset();
}

TEST_F(Files, ARecordWithoutAClassAliasIsNotWrittenAndKeepsTheOldFile) {
    gw::ClassAliases::reset();
    put(storage / "s.amf", "old");
    gw::LogCapture log;
    // The refusal has to come before the file is opened for writing, or the old content would be
    // lost.
    EXPECT_FALSE(FileManager::saveAMFFile(storage / "s.amf", Score{12, "me"}));
    EXPECT_EQ(FileManager::loadTextFile(storage / "s.amf"), "old");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("[FileManager.saveAMFFile]"), std::string::npos);
}

TEST_F(Files, ClearsFoldersInsideTheStorageFolderOnly) {
    for (const char* name : {"i0.png", "i1.png", "notes.xml", "keep.txt"})
        put(storage / "lib" / name, "x");
    // Extensions to keep, written without the dot. They spare two of the four files, and the later
    // call without a list removes those too.
    std::vector<std::string> leave{"xml", "txt"};
    FileManager::clearFolder(storage / "lib", &leave);
    EXPECT_EQ(gw::Files::list(storage / "lib").size(), 2u);
    EXPECT_TRUE(fs::exists(storage / "lib/notes.xml"));
    FileManager::clearFolder(storage / "lib");
    EXPECT_TRUE(gw::Files::list(storage / "lib").empty());
    // Clearing a folder that does not exist is allowed.
    FileManager::clearFolder(storage / "nothing-here");

    put(app / "assets/a.png", "x");
    gw::LogCapture log;
    FileManager::clearFolder(app / "assets");
    // The path starts inside storage, but its two steps up from lib lead out of it and into app.
    // It has to be judged by where it ends, not by its prefix. Both refused calls are logged.
    FileManager::clearFolder(storage / "lib/../../app/assets");
    EXPECT_TRUE(fs::exists(app / "assets/a.png"));
    EXPECT_EQ(log.lines().size(), 2u);
}

namespace {
// The type is local to this test, so saveKavuLibrary has to be generic over the entry type; image
// is the only member it can use.
struct LibraryEntry {
    gw::RgbaImage image;
};
} // namespace

TEST_F(Files, WritesPngFilesAndImageLibraries) {
    gw::RgbaImage picture(3, 2);
    // The last pixel of a 3 by 2 picture, with four different byte values, so that a swapped
    // channel or a shifted row would show.
    picture.setPixel(2, 1, 0x11223344);
    ASSERT_TRUE(FileManager::savePNGFolder(storage / "shots", "snap", picture));
    auto back = FileManager::loadPNGFile(storage / "shots/snap.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->pixel(2, 1), 0x11223344u);

    put(storage / "lib/old.png", "x");
    put(storage / "lib/notes.xml", "x");
    LibraryEntry a{gw::RgbaImage(1, 1)}, b{gw::RgbaImage(2, 2)}, c{gw::RgbaImage(4, 1)};
    std::vector<LibraryEntry*> library{&a, &b, &c};
    // The last argument empties the folder first, which removes old.png and notes.xml. Each file
    // is named by the prefix and its index in the vector, so c, the one 4 wide, ends up in i2.png.
    ASSERT_TRUE(FileManager::saveKavuLibrary(storage / "lib", library, "i", true));
    std::vector<std::string> names;
    for (const auto& f : gw::Files::list(storage / "lib"))
        names.push_back(f.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"i0.png", "i1.png", "i2.png"}));
    EXPECT_EQ(FileManager::loadPNGFile(storage / "lib/i2.png")->width, 4);

    // Takes the images themselves instead of pointers to entries, and numbers the files from 0 in
    // the same way.
    ASSERT_TRUE(FileManager::saveBmdLibrary(storage / "bmd", {gw::RgbaImage(1, 1)}, "b"));
    EXPECT_TRUE(fs::exists(storage / "bmd/b0.png"));

    gw::LogCapture log;
    put(storage / "bad.png", "nope");
    EXPECT_FALSE(FileManager::loadPNGFile(storage / "bad.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}
