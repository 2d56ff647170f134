/*
 * Checks the hauntable content from the source tables to the finished clips. The first tests read
 * the catalogue, both the shipped one and small texts or folders made to be refused; the next turn
 * its entries into building records and atlas images; the last two play every kind's possessed
 * clip and draw contact sheets. The shipped catalogue is read once and shared by the tests through
 * catalogue(). Refusals arrive as std::runtime_error, and the tests look at the message, since it
 * has to lead an editor to the wrong entry.
 */
#include "ContentFixture.h"
#include "harness/TempFolder.h"

#include "content/art/HauntableArt.h"
#include "content/art/HauntableCatalogue.h"
#include "content/art/HauntableRecords.h"
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/pause/PauseOverlay.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/bytes/AmfValue.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace gw::content;

namespace {

std::string sourceDir() {
    return std::getenv("GLOOMWICK_SOURCE_DIR");
}

// The static is filled on the first call and kept until the program ends, so references into it
// stay valid from test to test.
const std::vector<HauntableKindSpec>& catalogue() {
    static std::vector<HauntableKindSpec> kinds = loadHauntableCatalogue(sourceDir());
    return kinds;
}

// Builds a table with one family and one kind whose defaults are all acceptable, so a test alters
// only the part it wants refused. The powers are passed as finished JSON objects joined by commas;
// an empty text gives a kind without powers.
std::string kindText(int id, const std::string& powers, int moveType = 1,
                     const std::string& boxes = "[[0,0,10,10,0]]") {
    return R"({"family": "seat", "kinds": [{"id": )" + std::to_string(id) +
           R"(, "name": "x", "style": "chair", "size": [10, 10], "colours": ["#102030", "#405060"], "moveType": )" +
           std::to_string(moveType) + R"(, "stillCentre": [5, 10], "boxes": )" + boxes + R"(, "powers": [)" +
           powers + "]}]}";
}

// One acceptable power entry. Length and level can be set because the loader checks their limits;
// other members are altered with swap().
std::string power(int id, int length = 30, int level = 0) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "p", "anim": "shake", "level": )" +
           std::to_string(level) + R"(, "strength": 1, "volume": 1, "length": )" + std::to_string(length) +
           "}";
}

// The text with its first `from` written as `to`.
std::string swap(std::string text, const std::string& from, const std::string& to) {
    // The searched text must occur: for a missing one find() returns npos and replace() throws
    // std::out_of_range. The text comes in by value, so the caller's string is left alone.
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(HauntableCatalogueTest, HoldsEveryKindOfEachModeWithWhatThePartsRelyOn) {
    const auto& kinds = catalogue();
    std::vector<int> ids, want;
    for (const HauntableKindSpec& k : kinds)
        ids.push_back(k.id);
    for (const HauntableKindRange& range : HAUNTABLE_KIND_RANGES)
        for (int id = range.first; id <= range.last; ++id)
            want.push_back(id);
    // Comparing whole lists checks several things at once: for a range of 1 to 3 the ids must read
    // 1, 2, 3, so a gap, a duplicate, a stray kind or a wrong order all fail.
    ASSERT_EQ(ids, want);
    std::set<std::string> names;
    const auto& sounds = PauseOverlay::SOUNDS;
    for (const HauntableKindSpec& k : kinds) {
        SCOPED_TRACE(k.id);
        // A set's insert reports false in second when the value was already there, which exposes a
        // repeated name.
        EXPECT_TRUE(names.insert(k.name).second) << "two kinds are called " << k.name;
        for (const HauntablePowerSpec& p : k.powers) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), p.sound), sounds.end()) << p.sound;
        }
        // A move may be silent, so an empty name is allowed here, while the sound of a power above
        // is looked up whatever it is.
        if (!k.moveSound.empty()) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), k.moveSound), sounds.end()) << k.moveSound;
        }
        // Objects of this move type hang on a rope, so their origin has to be at the top, where
        // the rope holds them.
        if (k.moveType == 4) {
            EXPECT_TRUE(k.anchoredAtTop());
        }
    }
    // False both for a kind that does not exist and for one without that power; the kind is tested
    // first, before its powers are read.
    auto hasPower = [&](int id, int power) {
        auto k = findHauntableKind(kinds, id);
        return k && std::any_of(k->powers.begin(), k->powers.end(), [&](auto& p) { return p.id == power; });
    };
    // The kinds and powers the achievements look for: the zebra, the detective and the long-lost fish.
    EXPECT_TRUE(hasPower(15, 3));
    EXPECT_TRUE(hasPower(35, 2));
    EXPECT_TRUE(hasPower(205, 2));
    // The special persons die at their object's last power and worry at the one before it.
    for (int trigger : {127, 36, 30, 136, 139, 59, 96, 81, 9})
        EXPECT_GE(findHauntableKind(kinds, trigger)->powers.size(), 2u) << trigger;
    EXPECT_TRUE(findHauntableKind(kinds, 65));
    // Ids outside the ranges must not be found: 143 and 254 are in none of them.
    EXPECT_FALSE(findHauntableKind(kinds, 143));
    EXPECT_FALSE(findHauntableKind(kinds, 254));
}

TEST(HauntableCatalogueTest, RefusesUnsoundEntriesNamingFileAndKind) {
    // Each case is one table with a single thing wrong and a fragment its message must contain.
    // The fragment names the rule that was broken, so a table refused for some other reason fails
    // the case. Examples are a power of length 1, which is too short, and a box 0.2 wide, which is
    // too thin.
    struct Case {
        std::string text, message;
    } cases[] = {
        {kindText(7, power(1) + "," + power(1)), "power id 1 is given twice"},
        {kindText(7, power(4)), "power id 4"},
        {kindText(7, power(1) + "," + power(2) + "," + power(3) + "," + power(2)), "given twice"},
        {kindText(7, power(1, 1)), "too short"},
        {kindText(7, power(1, 30, 101)), "level"},
        {kindText(7, "", 5), "move type 5"},
        {kindText(7, "", 1, "[]"), "no physics box"},
        {kindText(7, "", 1, "[[0,0,0.2,10,0]]"), "thinner"},
        {kindText(0, ""), "1 to 499"},
        {kindText(7, "").replace(kindText(7, "").find("#102030"), 7, "red"), "#rrggbb"},
        {"{\"family\": 1}", "x.json"},
        // A misspelt member, which would silently take its default, is named with its kind.
        {swap(kindText(7, ""), "\"moveType\"", "\"moveTyp\""), "kind 7: member \"moveTyp\" is not known"},
        {kindText(7, swap(power(1), "\"strength\"", "\"strenght\"")),
         "kind 7: power 1: member \"strenght\" is not known"},
        {"{\"family\": \"seat\", \"kind\": []}", "member \"kind\" is not known"},
        // Power n is the n-th: the HUD's slots, the triggers and the counts take them so.
        {kindText(7, power(2) + "," + power(1)), "kind 7: power ids run 1, 2, 3 in order"},
        {kindText(7, power(1) + "," + power(3)), "kind 7: power ids run 1, 2, 3 in order"},
        {kindText(7, swap(power(1), "\"strength\": 1", "\"strength\": -4")), "kind 7: power 1: its strength"},
        {swap(kindText(7, ""), "\"moveType\"", "\"moveStrength\": -5, \"moveType\""),
         "kind 7: its moveStrength"},
        {kindText(7, swap(power(1), "\"length\": 30", "\"length\": 30.5")),
         "kind 7: power 1: its length is not a whole number"},
        {kindText(7, swap(power(1), "\"shake\"", "\"wobble\"")), "kind 7: power 1: anim \"wobble\""},
        {swap(kindText(7, ""), "\"chair\"", "\"chiar\""),
         "kind 7: style \"chiar\" is not one the seat family"},
    };
    for (const Case& c : cases) {
        try {
            parseHauntableFile(c.text, "x.json");
            // Reached only when the table was accepted. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // Searching backwards from position 0 can match only at the very start, so this
            // demands that the message begins with the file's name.
            EXPECT_EQ(what.rfind("x.json", 0), 0u) << what;
        }
    }
    // The counterpart to the refusals: the same builder's text with two powers in order is
    // accepted, so it is the altered part that gets a case refused.
    EXPECT_EQ(parseHauntableFile(kindText(7, power(1) + "," + power(2)), "x.json").at(0).powers.size(), 2u);
}

// Each side mode keeps its tables in a folder of its own below the catalogue: they are read with the rest,
// and a kind given again in another folder is still refused.
TEST(HauntableCatalogueTest, ReadsTheModesFoldersAndRefusesAKindGivenInTwo) {
    const std::filesystem::path root = freshTempFolder("hauntable-folders");
    const std::filesystem::path dir = root / HAUNTABLE_CATALOGUE_DIR;
    // The folders are made first because a file stream does not create them. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before the
    // catalogue is read.
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    };
    write("seats.json", kindText(7, power(1)));
    write("train/trainSeats.json", kindText(210, power(1)));
    // Not JSON at all, so the load succeeds only if files of other types are passed over.
    write("train/notes.txt", "not a table");
    std::vector<int> ids;
    for (const HauntableKindSpec& k : loadHauntableCatalogue(root.string()))
        ids.push_back(k.id);
    // Both kinds carry the name "x" from kindText() and are still accepted: the loader insists on
    // unique ids, while unique names are checked only for the shipped tables, in the first test.
    EXPECT_EQ(ids, (std::vector<int>{7, 210}));

    // Each of the two files is sound by itself; the clash shows only when the folders are read
    // together.
    write("holidays/storeSeats.json", kindText(210, power(1)));
    try {
        loadHauntableCatalogue(root.string());
        ADD_FAILURE() << "kind 210 was accepted twice";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("kind 210 is given twice"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}

// What every mode plays of a possessed object: its rest pose, its move if it moves, and a haunt per power.
TEST(HauntableRecordsTest, APossessedClipWithoutALabelItsKindPlaysIsABuildError) {
    HauntableKindSpec kind;
    kind.id = 9;
    kind.moveType = 1;
    kind.powers.resize(2);
    // Only the second id is set. The first power keeps its default, which the cases below take to
    // be 1, as their label "haunt1" shows.
    kind.powers[1].id = 2;
    struct Case {
        std::set<std::string> labels;
        const char* missing; // none when the clip is sound
    } cases[] = {{{"still", "move", "haunt1", "haunt2"}, nullptr},
                 {{"move", "haunt1", "haunt2"}, "still"},
                 {{"still", "haunt1", "haunt2"}, "move"},
                 {{"still", "move", "haunt1"}, "haunt2"}};
    // Builds the least clip that can carry labels: a root layer of timeline type and one timeline.
    // The clip only points to these locals, which outlive the check. Which frame a label stands on
    // does not matter here, so all are put on frame 1.
    for (const Case& c : cases) {
        KavuTimeline timeline;
        for (const std::string& label : c.labels)
            timeline.frameLabels[label] = 1;
        KavuLayer root;
        root.type = KavuLayer::TIMELINE;
        KavuClip clip;
        clip.timelineLibrary = {&timeline};
        clip.root = &root;
        try {
            checkHauntedLabels(clip, kind, "ship.json");
            // The text after << is evaluated only if the check fails, and then the pointer is not
            // null.
            EXPECT_EQ(c.missing, nullptr) << "accepted without " << c.missing;
        } catch (const std::runtime_error& e) {
            // Has to stop the test at once: the message below is put together from this pointer,
            // and adding a null pointer to a string is undefined.
            ASSERT_NE(c.missing, nullptr) << e.what();
            EXPECT_NE(
                std::string(e.what()).find(
                    std::string("ship.json: kind 9: its possessed clip has no label \"") + c.missing + "\""),
                std::string::npos)
                << e.what();
        }
    }
}

TEST(HauntableRecordsTest, PlacementsTakeTheirKindsBoxesAndEachKindOneRecord) {
    BuildingData data;
    gw::AmfHeap heap;
    std::vector<std::shared_ptr<KavuClip>> clips;
    // Two placements of kind 13 and one of kind 1, each with a blank box that the kind's own boxes
    // must replace.
    for (int id : {13, 13, 1}) {
        PhysicsGroup* g = heap.make<PhysicsGroup>();
        g->id = id;
        g->boxes.push_back(heap.make<PhysicsBox>());
        data.physicsHauntableList.push_back(g);
    }
    addHauntableRecords(data, heap, clips, catalogue(), "museum.json");
    // Three placements of two kinds make two records, in the order the kinds first appear: 13 with
    // two instances, then 1 with one.
    ASSERT_EQ(data.hauntables.size(), 2u);
    const HauntableKindSpec chandelier = *findHauntableKind(catalogue(), 13);
    HauntableData* r = data.hauntables[0];
    EXPECT_EQ(r->hauntableID, 13);
    EXPECT_EQ(r->instances, 2);
    EXPECT_EQ(data.hauntables[1]->instances, 1);
    EXPECT_EQ(r->unhauntedImageID, 13);
    EXPECT_EQ(r->unhauntedCenter->x, chandelier.stillCentreX);
    EXPECT_EQ(r->moveType, 4);
    ASSERT_TRUE(r->kavuClip);
    EXPECT_EQ(r->powers.size(), chandelier.powers.size());
    EXPECT_EQ(r->powers[0]->powerName, chandelier.powers[0].name);
    EXPECT_EQ(*r->powers[0]->sound, chandelier.powers[0].sound);
    // The number has to equal the kind's own exactly, so the blank box must be gone and not just
    // joined by the others. The second placement is looked at to show that not only the first of a
    // kind is filled.
    ASSERT_EQ(data.physicsHauntableList[1]->boxes.size(), chandelier.boxes.size());
    EXPECT_EQ(data.physicsHauntableList[1]->boxes[0]->w, chandelier.boxes[0].w);

    std::set<std::string> names;
    for (const AtlasImage& img : hauntableAtlasImages(data, catalogue(), StillQuality::TOWN))
        names.insert(img.name);
    // Each kind adds its still image once, however often it is placed. Only the hanging chandelier
    // asks for ropes: a pair in its colour and the pair for when it is possessed.
    EXPECT_EQ(names,
              (std::set<std::string>{"u1", "u13", "rope" + ropeSuffix(chandelier.ropeColour),
                                     "base" + ropeSuffix(chandelier.ropeColour), "ropeghost", "baseghost"}));
    // Short colours are padded with zeros to six digits, so the image names built from them always
    // have the same form.
    EXPECT_EQ(ropeSuffix(0xab), "0000ab");

    // Spoils the first placement only. The message counts placements from 1, so index 0 is
    // reported as #1.
    data.physicsHauntableList[0]->id = 143;
    try {
        addHauntableRecords(data, heap, clips, catalogue(), "museum.json");
        ADD_FAILURE() << "a kind outside the catalogue was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("museum.json: hauntable #1 is of kind 143"), std::string::npos)
            << e.what();
    }
}

TEST_F(ContentTest, EveryKindsPossessedClipHasItsLabelsFacesAndSounds) {
    for (const HauntableKindSpec& k : catalogue()) {
        SCOPED_TRACE(k.id);
        std::string stem = hauntedAtlasStem(k.id), atlas = "hauntable" + std::to_string(k.id);
        TextureManager::addAtlas(atlas, stem, {HAUNTED_IMAGE_PREFIX});
        bool loaded = false;
        TextureManager::loadAtlas(atlas, [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(loaded);
        KavuPlayer player(stem + ".amf", atlas, HAUNTED_IMAGE_PREFIX);
        // Pairs each label with the last frame its animation must have: 1 for the rest pose, the
        // common move length if the kind moves, and each power's own length.
        std::vector<std::pair<std::string, int>> labels = {{"still", 1}};
        if (k.moveType != 0) labels.push_back({"move", HAUNT_MOVE_FRAMES});
        EXPECT_EQ(player.hasFrameLabel("move"), k.moveType != 0);
        for (const HauntablePowerSpec& p : k.powers)
            labels.push_back({"haunt" + std::to_string(p.id), p.length});
        for (const auto& [label, frames] : labels) {
            ASSERT_TRUE(player.gotoAndStopLabel(label)) << label;
            // Going to the last frame and reading it back shows that the animation is at least as
            // long as the catalogue says.
            ASSERT_TRUE(player.gotoAndStop(frames, "inner", true)) << label;
            EXPECT_EQ(player.getCurrentFrame("inner"), frames) << label;
            // The faces of the kind's own mode: the main town's fifteen, the holiday girl or the puff alone.
            int faces = ghostFaceFrames(k.id);
            EXPECT_EQ(faces, k.id < 200 ? GHOST_FACE_FRAMES : 1);
            ASSERT_TRUE(player.gotoAndStop(faces, "inner.$face", true)) << label;
            EXPECT_EQ(player.getCurrentFrame("inner.$face"), faces) << label;
            // Asks for one face too many and expects the position not to change. With the check
            // before it this pins the number exactly: with 15 faces, frame 15 is reached and 16 is
            // not.
            player.gotoAndStop(faces + 1, "inner.$face", true);
            EXPECT_EQ(player.getCurrentFrame("inner.$face"), faces)
                << label << ": more faces than the mode has";
        }
        // Checks both directions for all three slots: a kind with powers 1 and 2 must have
        // "haunt1" and "haunt2", and must not have "haunt3".
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(player.hasFrameLabel("haunt" + std::to_string(p)),
                      std::any_of(k.powers.begin(), k.powers.end(), [&](auto& x) { return x.id == p; }));
        // The player draws from the atlas, so it goes before the atlas does.
        player.destroy();
        TextureManager::destroyAtlas(atlas);
        for (const HauntablePowerSpec& p : k.powers)
            EXPECT_TRUE(AssetManager::hasAsset("sfx/hauntables/" + p.sound + ".mp3")) << p.sound;
    }
}

// Every kind, its still image beside a frame of its first haunt, as the game's renderer draws them, 36 to a
// page and each mode on pages of its own: <build>/test-output/hauntables<page>.png for the main town,
// hauntables-store<page>.png for the holiday store, hauntables-mansion<page>.png for the retro mansion,
// hauntables-train<page>.png for the train.
TEST_F(ContentTest, ContactSheetOfEveryKind) {
    constexpr int COLUMNS = 6, ROWS = 6, CELL_W = 330, CELL_H = 220;
    constexpr double SCALE = 0.7;
    std::filesystem::create_directories(buildDir() / "test-output");
    // Matched by position with HAUNTABLE_KIND_RANGES, so a range that is added or moved needs its
    // name at the same place here.
    const char* const SHEETS[] = {"hauntables", "hauntables-store", "hauntables-mansion", "hauntables-train"};
    struct Page {
        std::string file;
        std::vector<HauntableKindSpec> kinds;
    };
    std::vector<Page> pages;
    for (size_t mode = 0; mode < std::size(HAUNTABLE_KIND_RANGES); ++mode) {
        std::vector<HauntableKindSpec> kinds;
        std::copy_if(catalogue().begin(), catalogue().end(), std::back_inserter(kinds), [&](auto& k) {
            return k.id >= HAUNTABLE_KIND_RANGES[mode].first && k.id <= HAUNTABLE_KIND_RANGES[mode].last;
        });
        // Cuts a mode's kinds into pages of 36. With 40 kinds the first page takes indices 0 to 35
        // and the second, 36 / 36 + 1 = 2, takes 36 to 39, where the minimum keeps the end inside
        // the list. A mode without kinds gets no page.
        for (size_t first = 0; first < kinds.size(); first += COLUMNS * ROWS)
            pages.push_back(
                {SHEETS[mode] + std::to_string(first / (COLUMNS * ROWS) + 1),
                 {kinds.begin() + first, kinds.begin() + std::min(kinds.size(), first + COLUMNS * ROWS)}});
    }
    for (const auto& [file, kinds] : pages) {
        gw::RgbaImage sheet(COLUMNS * CELL_W, ROWS * CELL_H);
        // The same colour the cells are drawn on, so the unused cells of a last page do not stand
        // out.
        for (int y = 0; y < sheet.height; ++y)
            for (int x = 0; x < sheet.width; ++x)
                sheet.setPixel(x, y, 0x1c2158FF);
        for (size_t index = 0; index < kinds.size(); ++index) {
            const HauntableKindSpec& k = kinds[index];
            SCOPED_TRACE(k.id);
            std::string stem = hauntedAtlasStem(k.id), atlas = "hauntable" + std::to_string(k.id);
            TextureManager::addAtlas(atlas, stem, {HAUNTED_IMAGE_PREFIX});
            TextureManager::loadAtlas(atlas);
            ASSERT_TRUE(TextureManager::hasLoadedAtlas(atlas));
            KavuPlayer player(stem + ".amf", atlas, HAUNTED_IMAGE_PREFIX);
            std::string label = k.powers.empty() ? "still" : "haunt" + std::to_string(k.powers.front().id);
            player.gotoAndStopLabel(label);
            // A third of the way in, the haunt is well under way: frame 10 of 30. A kind without
            // powers shows its rest pose, which has one frame.
            player.gotoAndStop(k.powers.empty() ? 1 : k.powers.front().length / 3, "inner");
            // Varies the face from kind to kind while staying between 1 and the number of faces:
            // with 15 of them kind 20 gets 1 + 20 % 15 = 6, and with a single one it is always 1.
            player.gotoAndStop(1 + k.id % ghostFaceFrames(k.id), "inner.$face");
            player.render();

            // The still as a town building draws it.
            AtlasImage still = hauntableStillImage(k);
            gw::Image image(gw::ConcreteTexture::fromImage(still.image));
            image.setScale(StillQuality::TOWN);
            // A hanging object extends downwards from its origin, so that is put near the top of
            // the cell; the others stand on theirs, near the bottom.
            double originY = k.anchoredAtTop() ? -125 : 125;
            // Taking the centre off puts the still's reference point at x = -120 on the same
            // height as the clip's origin at x = 120, so that the two can be compared side by
            // side.
            image.setPosition(-120 - k.stillCentreX, originY - k.stillCentreY);
            player.graphic->setPosition(120, originY);
            gw::DisplayObjectContainer cell;
            cell.addChild(&image);
            cell.addChild(player.graphic);
            // The area is given before scaling and centred on 0, 0: 330 / 0.7 is about 471 units
            // across, which drawing at 0.7 brings back to the 330 pixels of a cell.
            gw::Rectangle area{-CELL_W / SCALE / 2, -CELL_H / SCALE / 2, CELL_W / SCALE, CELL_H / SCALE};
            auto pixels = renderer->drawToImage(cell, area, SCALE, 0x1c2158FF);
            // The cell only borrows its children: the image is a local and the graphic is the
            // player's. They are taken out before either goes away.
            cell.removeChildren();
            ASSERT_TRUE(pixels);
            // Column and row by remainder and quotient: index 8 is column 2, row 1, and starts at
            // pixel 660, 220.
            int ox = static_cast<int>(index % COLUMNS) * CELL_W,
                oy = static_cast<int>(index / COLUMNS) * CELL_H;
            for (int y = 0; y < pixels->height && y < CELL_H; ++y)
                for (int x = 0; x < pixels->width && x < CELL_W; ++x)
                    sheet.setPixel(ox + x, oy + y, pixels->pixel(x, y));
            // Frees each kind's images before the next is loaded, so only one possessed atlas of
            // these is held at a time.
            player.destroy();
            TextureManager::destroyAtlas(atlas);
        }
        auto png = gw::encodePng(sheet);
        ASSERT_TRUE(png);
        EXPECT_TRUE(gw::Files::writeAtomic(buildDir() / "test-output" / (file + ".png"), *png));
    }
}
