/*
 * Tests how clips are encoded to AMF3, decoded and validated. A shared fixture clip makes the
 * round trip through writer and reader, while bytes assembled by the Amf3 helper test the reader
 * without the writer, so a mistake common to both cannot hide. Damaged clips and damaged bytes
 * must come back from decode as null with a reason. The remaining tests cover limits on memory,
 * tree size and depth, and the highest path id the validator reports.
 */
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "platform/bytes/AmfReader.h"
#include "platform/bytes/ClassAliases.h"
#include "platform/bytes/Zlib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Nested and shared timelines, empty slots, labels, a non-referencable layer and placements with every number
// of a matrix used.
std::shared_ptr<KavuClip> fixtureClip() {
    TestClip c;
    // Timelines take library indices in order of creation: eye 0, face 1, root 2. The damage rows
    // further down address them by these numbers, so a new timeline belongs at the end.
    int eye = c.timeline(2);
    c.image(eye, {1, 2}, "face.eye.pupil", 3, gw::Matrix{0.5, 0.1, -0.2, 0.75, 4.25, -3}, 12.5, 7);
    int face = c.timeline(4);
    c.child(face, {1, 2, 4}, "face.eye", eye, TestClip::translate(10, 20));
    // The "instance1" name makes this layer non-referencable, with an id counted apart from the
    // referencable paths. It is the second layer of frame 2, so tests reach it as layers[1].
    c.image(face, {2}, "face.instance1", 1);
    // Leaves a null slot at frame 3, which has to survive encoding.
    c.skip(face, 3);
    c.label(face, "blink", 2);
    c.label(face, "end", 4);
    int root = c.timeline(3);
    c.child(root, {1, 2}, "face", face, TestClip::scale(2, 2, 100, 50));
    c.child(root, {1}, "other", eye); // the eye's timeline again, elsewhere
    c.image(root, {3}, "back", 0);
    c.label(root, "intro", 1);
    auto clip = c.build(root);
    // Differs from the identity, so that losing this field on the way would show up in the
    // equality test.
    clip->originalTransform = gw::Matrix{1, 0, 0, 1, 640, 360};
    return clip;
}

TEST(KavuFormatterTest, AWrittenClipReadsBackEqual) {
    auto clip = fixtureClip();
    ASSERT_EQ(KavuClipValidator::check(*clip), "");
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        std::vector<uint8_t> bytes = KavuFormatter::getAmfFile(*clip, compressed);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        auto back = KavuFormatter::decode(bytes.data(), bytes.size(), compressed, &error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_TRUE(*back == *clip);
        EXPECT_EQ(back->timelineLibrary[1]->frames[3], nullptr);
        EXPECT_EQ(back->maxRef, -1);
        // With -1 no limit is preset: the fixture has a non-referencable id of 0 and still passes
        // the check. A preset value is compared with the ids, as the damage rows show.
        EXPECT_EQ(back->maxNonRef, -1);
        EXPECT_EQ(back->pathLibrary.back(), "");
        EXPECT_FALSE(back->timelineLibrary[1]->frames[2]->layers[1]->referencable);
    }
    // The loop alone would pass if both sides ignored the compression flag; differing bytes rule
    // that out.
    EXPECT_NE(KavuFormatter::getAmfFile(*clip, true), KavuFormatter::getAmfFile(*clip, false));
}

TEST(KavuFormatterTest, RegisteringAgainChangesNothing) {
    KavuFormatter::registerClasses();
    const gw::RecordClass* clip = gw::ClassAliases::byAlias(KavuClip::ALIAS_CLIP);
    const gw::RecordClass* matrix = gw::ClassAliases::byAlias(KavuClip::ALIAS_MATRIX);
    KavuFormatter::registerClasses();
    // Compares addresses, so replacing a record with an equal new one would fail as well.
    EXPECT_EQ(gw::ClassAliases::byAlias(KavuClip::ALIAS_CLIP), clip);
    EXPECT_EQ(gw::ClassAliases::byAlias(KavuClip::ALIAS_MATRIX), matrix);
    for (const char* alias :
         {KavuClip::ALIAS_LAYER, KavuClip::ALIAS_FRAME, KavuClip::ALIAS_IMAGE, KavuClip::ALIAS_TIMELINE,
          KavuClip::ALIAS_STRING, KavuClip::ALIAS_DICTIONARY, KavuClip::ALIAS_VECTOR_STRING})
        EXPECT_TRUE(gw::ClassAliases::isRegistered(alias)) << alias;
}

// AMF3 written out by hand, independent of our writer.
class Amf3 {
public:
    std::vector<uint8_t> bytes;

    Amf3& integer(int v) {
        bytes.push_back(0x04);
        // AMF3 integers have 29 bits, so a negative value is cut to its low 29 bits of two's
        // complement: -10 becomes 0x1FFFFFF6 and is written as FF FF FF F6.
        u29(static_cast<uint32_t>(v) & 0x1FFFFFFF);
        return *this;
    }
    Amf3& number(double d) {
        bytes.push_back(0x05);
        uint64_t bits = std::bit_cast<uint64_t>(d);
        // The most significant byte goes first whatever the host's byte order: 1.0 is written as
        // 3F F0 followed by six zero bytes.
        for (int i = 7; i >= 0; --i)
            bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    Amf3& null() {
        bytes.push_back(0x01);
        return *this;
    }
    Amf3& boolean(bool b) {
        // The marker itself carries the value, so no payload follows.
        bytes.push_back(b ? 0x03 : 0x02);
        return *this;
    }
    Amf3& string(const std::string& s) {
        bytes.push_back(0x06);
        text(s);
        return *this;
    }
    // A typed object with inline traits; its member values follow in the order of `members`.
    Amf3& object(const std::string& alias, std::initializer_list<const char*> members) {
        bytes.push_back(0x0A);
        // The low bits 11 mean that both the object and its traits are written inline, not as
        // references; the member count sits above four flag bits. Two members give 0x23. The count
        // has to match the names that follow, and the caller then has to write exactly that many
        // values.
        u29(static_cast<uint32_t>(members.size()) << 4 | 0x03);
        text(alias);
        for (const char* m : members)
            text(m);
        return *this;
    }
    Amf3& objectVector(const std::string& type, uint32_t count, bool fixed) {
        bytes.push_back(0x10);
        // The low bit marks an inline vector, with the count above it: 3 elements give 7. The
        // caller must then append that many values.
        u29(count << 1 | 1);
        bytes.push_back(fixed ? 1 : 0);
        text(type);
        return *this;
    }
    Amf3& dictionary(uint32_t count) {
        bytes.push_back(0x11);
        u29(count << 1 | 1);
        // Zero means that the keys are not weak. The entries follow as alternating keys and
        // values.
        bytes.push_back(0);
        return *this;
    }
    Amf3& matrix(double a, double d, int tx, int ty) {
        object("gw.geom.Matrix", {"a", "b", "c", "d", "tx", "ty"});
        return number(a).integer(0).integer(0).number(d).integer(tx).integer(ty);
    }

private:
    // Variable-length integer with seven bits per byte, high group first, where a set top bit
    // means that another byte follows. 300 becomes 82 2C. Values must fit in 29 bits.
    void u29(uint32_t v) {
        if (v < 0x80) {
            bytes.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            bytes.push_back(static_cast<uint8_t>(v >> 7 | 0x80));
            bytes.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            bytes.push_back(static_cast<uint8_t>(v >> 14 | 0x80));
            bytes.push_back(static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80));
            bytes.push_back(static_cast<uint8_t>(v & 0x7F));
        } else {
            // The fourth byte has no continuation bit and holds a full eight bits, so the shifts
            // here are 22, 15 and 8 instead of multiples of seven.
            bytes.push_back(static_cast<uint8_t>(v >> 22 | 0x80));
            bytes.push_back(static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80));
            bytes.push_back(static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80));
            bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }
    void text(const std::string& s) {
        // The length is doubled with the low bit set to mark inline text: "pic" starts with 07.
        // Strings are repeated in full each time, never written as references.
        u29(static_cast<uint32_t>(s.size()) << 1 | 1);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// A clip of two frames: frame 1 places image 5 at the path "pic", frame 2 was not exported. The members come
// in an order of their own, numbers as integers or doubles.
std::vector<uint8_t> handBuiltClip() {
    Amf3 a;
    // Values are positional, so everything below has to follow this member list: first the root
    // layer, then maxNonRef, the paths, maxRef, the timelines and the transform.
    a.object("com.quendle.kavu.data.KavuClip",
             {"root", "maxNonRef", "pathLibrary", "maxRef", "timelineLibrary", "originalTransform"});
    a.object("com.quendle.kavu.data.KavuLayer", {"type", "libraryID", "pathID", "referencable", "matrix"});
    // Places timeline 0 at path index 1, the second entry of pathLibrary. The path id is written
    // as a double, so the decoder has to accept a whole double for an int member.
    a.integer(2).integer(0).number(1).boolean(true).matrix(1, 1, 640, 360);
    a.number(-1);
    a.objectVector("String", 2, false).string("pic").string("");
    a.number(-1);
    a.objectVector("com.quendle.kavu.data.KavuTimeline", 1, false);
    a.object("com.quendle.kavu.data.KavuTimeline", {"framesNum", "frameLabels", "frames", "maxImages"});
    a.integer(2);
    a.dictionary(1).string("go").integer(1);
    // Two frames need three slots because frames count from 1: slot 0 is null, slot 1 is the frame
    // written next and slot 2 gets the null further down.
    a.objectVector("com.quendle.kavu.data.KavuFrame", 3, true).null();
    a.object("com.quendle.kavu.data.KavuFrame", {"layersNum", "layers"});
    a.number(1);
    a.objectVector("com.quendle.kavu.data.KavuLayer", 1, true);
    // This layer lists its members in another order than the root layer and adds pivots and alpha,
    // so members have to be matched by name and may be absent.
    a.object("com.quendle.kavu.data.KavuLayer",
             {"libraryID", "type", "pathID", "referencable", "matrix", "pivotX", "pivotY", "alpha"});
    a.integer(5)
        .integer(1)
        .integer(0)
        .boolean(true)
        .matrix(2, 0.5, -10, 30)
        .integer(3)
        .number(4.5)
        .number(0.5);
    // Closes the nesting from the inside out: this null fills slot 2, the 1 is the timeline's
    // maxImages, and the last matrix is the clip's originalTransform.
    a.null();
    a.integer(1);
    a.matrix(1, 1, 0, 0);
    return a.bytes;
}

TEST(KavuFormatterTest, AHandBuiltClipFileDecodes) {
    std::vector<uint8_t> plain = handBuiltClip();
    std::vector<uint8_t> packed = gw::zlibCompress(plain.data(), plain.size());
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        const auto& bytes = compressed ? packed : plain;
        std::string error;
        auto clip = KavuFormatter::decode(bytes.data(), bytes.size(), compressed, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->pathLibrary, (std::vector<std::string>{"pic", ""}));
        EXPECT_EQ(clip->maxNonRef, -1);
        ASSERT_NE(clip->root, nullptr);
        EXPECT_EQ(clip->root->type, KavuLayer::TIMELINE);
        EXPECT_EQ(clip->root->pathID, 1);
        EXPECT_EQ(clip->root->matrix.tx, 640);
        ASSERT_EQ(clip->timelineLibrary.size(), 1u);
        const KavuTimeline& t = *clip->timelineLibrary[0];
        EXPECT_EQ(t.framesNum, 2);
        EXPECT_EQ(t.frameLabels, (std::map<std::string, int>{{"go", 1}}));
        ASSERT_EQ(t.frames.size(), 3u);
        EXPECT_EQ(t.frames[0], nullptr);
        EXPECT_EQ(t.frames[2], nullptr);
        ASSERT_EQ(t.frames[1]->layersNum, 1);
        const KavuLayer& pic = *t.frames[1]->layers[0];
        EXPECT_EQ(pic.libraryID, 5);
        EXPECT_EQ(pic.type, KavuLayer::IMAGE);
        EXPECT_EQ(pic.matrix.a, 2);
        EXPECT_EQ(pic.matrix.d, 0.5);
        EXPECT_EQ(pic.matrix.tx, -10);
        EXPECT_EQ(pic.pivotX, 3);
        EXPECT_EQ(pic.pivotY, 4.5);
        EXPECT_EQ(pic.alpha, 0.5);
    }
}

// Each row damages the fixture in one way; every one must be refused with a reason.
TEST(KavuFormatterTest, DamagedClipsAreRefused) {
    using Mutation = std::function<void(KavuClip&)>;
    struct Row {
        const char* what;
        Mutation damage;
    };
    // Frames count from 1 and layers from 0. There is no null check, so a row must not ask for
    // frame 3 of timeline 1, which the fixture leaves empty.
    auto layerOf = [](KavuClip& c, int timeline, int frame, int layer) -> KavuLayer& {
        return *c.timelineLibrary[timeline]->frames[frame]->layers[layer];
    };
    // The two nesting rows both close a loop: face placed in itself, and face placing root (2),
    // which already places face (1). The late label is 4 on a root of three frames, one past the
    // end. Layer type 3 is refused because a layer places either an image or a timeline.
    const std::vector<Row> rows = {
        {"a path id past the library", [&](KavuClip& c) { layerOf(c, 1, 1, 0).pathID = 99; }},
        {"a negative path id", [&](KavuClip& c) { layerOf(c, 0, 1, 0).pathID = -2; }},
        {"a negative image id", [&](KavuClip& c) { layerOf(c, 0, 2, 0).libraryID = -1; }},
        {"a timeline id past the library", [&](KavuClip& c) { layerOf(c, 2, 1, 0).libraryID = 7; }},
        {"a timeline inside itself", [&](KavuClip& c) { layerOf(c, 1, 1, 0).libraryID = 1; }},
        {"a timeline inside a later one", [&](KavuClip& c) { layerOf(c, 1, 1, 0).libraryID = 2; }},
        {"an unknown layer type", [&](KavuClip& c) { layerOf(c, 2, 3, 0).type = 3; }},
        {"framesNum without its slots", [](KavuClip& c) { c.timelineLibrary[1]->framesNum = 9; }},
        {"no frames", [](KavuClip& c) { c.timelineLibrary[0]->framesNum = 0; }},
        {"layersNum beside the layers", [](KavuClip& c) { c.timelineLibrary[0]->frames[1]->layersNum = 2; }},
        {"a label past the last frame", [](KavuClip& c) { c.timelineLibrary[2]->frameLabels["late"] = 4; }},
        {"a label on frame 0", [](KavuClip& c) { c.timelineLibrary[2]->frameLabels["zero"] = 0; }},
        {"a missing timeline", [](KavuClip& c) { c.timelineLibrary[0] = nullptr; }},
        {"a missing layer", [](KavuClip& c) { c.timelineLibrary[2]->frames[1]->layers[0] = nullptr; }},
        {"a root that places an image", [](KavuClip& c) { c.root->type = KavuLayer::IMAGE; }},
        {"a root timeline past the library", [](KavuClip& c) { c.root->libraryID = 3; }},
        {"a root path past the library", [](KavuClip& c) { c.root->pathID = 40; }},
        {"no root", [](KavuClip& c) { c.root = nullptr; }},
        {"a non-referencable id above maxNonRef", [](KavuClip& c) { c.maxNonRef = 0; }},
        {"a maxNonRef no table can hold", [](KavuClip& c) { c.maxNonRef = 0x7FFFFFFF; }},
        {"a negative maxNonRef", [](KavuClip& c) { c.maxNonRef = -2; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto clip = fixtureClip();
        // The instance layer's own id is 0; give it 1 so that a preset maxNonRef of 0 is too small.
        clip->timelineLibrary[1]->frames[2]->layers[1]->pathID = 1;
        // The fixture must pass before the damage, or the refusal below would prove nothing about
        // the row.
        ASSERT_EQ(KavuClipValidator::check(*clip), "");
        row.damage(*clip);
        EXPECT_NE(KavuClipValidator::check(*clip), "");
        std::vector<uint8_t> bytes = KavuFormatter::getAmfFile(*clip, true);
        std::string error;
        // The damage has to be caught on the decoding path too, so a caller of decode gets null
        // and a reason without running the validator itself.
        EXPECT_EQ(KavuFormatter::decode(bytes.data(), bytes.size(), true, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(KavuFormatterTest, DamagedBytesAreRefused) {
    std::vector<uint8_t> good = KavuFormatter::getAmfFile(*fixtureClip(), true);
    std::vector<uint8_t> plain = KavuFormatter::getAmfFile(*fixtureClip(), false);
    Amf3 otherAlias;
    // Well-formed AMF3 whose alias differs from the clip's by one trailing letter, so the refusal
    // has to come from the class and not from broken bytes.
    otherAlias.object("com.quendle.kavu.data.KavuClipX", {"maxRef"}).integer(-1);
    std::vector<uint8_t> garbage(300, 0xA5);
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        bool compressed;
    };
    // The rows fail at different stages: some when inflating, "garbage inside zlib" after
    // inflating well, and the last two on a readable value that is not a clip. Two bytes are just
    // the zlib header. The empty row may pass a null data pointer with size 0.
    const std::vector<Row> rows = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), true},
        {"cut after the header", std::vector<uint8_t>(good.begin(), good.begin() + 2), true},
        {"empty", {}, true},
        {"not zlib", plain, true},
        {"garbage", garbage, true},
        {"garbage inside zlib", gw::zlibCompress(garbage.data(), garbage.size()), true},
        {"an uncompressed file cut short", std::vector<uint8_t>(plain.begin(), plain.end() - 9), false},
        {"another alias", otherAlias.bytes, false},
        {"a text for a clip", Amf3().string("clip").bytes, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        EXPECT_EQ(KavuFormatter::decode(row.bytes.data(), row.bytes.size(), row.compressed, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(KavuFormatterTest, AFewKilobytesThatInflateIntoMillionsOfImagesAreRefusedWithinABudget) {
    // An object vector of 4 million clip images, every one after the first by a two-byte traits reference:
    // 8 MB inflated from a few kilobytes, and far more memory than that once decoded.
    const uint32_t images = 4u << 20;
    Amf3 a;
    // Writes the vector header and the first image, whose traits are inline and list no members;
    // its class becomes traits entry 0.
    a.objectVector("", images, false).object(KavuClip::ALIAS_IMAGE, {});
    std::vector<uint8_t> plain = a.bytes;
    plain.reserve(plain.size() + 2 * images);
    // Starts at 1 because the first image is already written. In each pair 0A is the object marker
    // and 01 means an inline object that uses traits entry 0.
    for (uint32_t i = 1; i < images; ++i)
        plain.insert(plain.end(), {0x0A, 0x01});
    std::vector<uint8_t> packed = gw::zlibCompress(plain.data(), plain.size());
    // Guards the premise of the test: the packed input has to stay below 64 KiB for the inflation
    // to be extreme.
    ASSERT_LT(packed.size(), 64u << 10);

    std::string error;
    EXPECT_EQ(KavuFormatter::decode(packed.data(), packed.size(), true, &error), nullptr);
    // The bytes are well-formed, so the reason has to name the limit; a parse error here would
    // mean that the input itself was built wrongly.
    EXPECT_NE(error.find("memory limit"), std::string::npos) << error;

    // The budget follows the compressed size, not the thousandfold larger inflated one.
    std::size_t budget = gw::AmfReader::compressedBudget(packed.size(), plain.size());
    // Each packed byte may add at most 1 KiB to the base, so 8 KiB of input buys no more than 8
    // MiB on top of it.
    EXPECT_LE(budget, gw::AmfReader::BASE_BUDGET + 1024 * packed.size());
    gw::AmfHeap heap;
    gw::AmfReader reader(plain.data(), plain.size(), heap, budget);
    gw::AmfValue v;
    EXPECT_FALSE(reader.read(v));
    // The total must not pass the budget even on failure, so a charge that would exceed it has to
    // be turned down before it is counted.
    EXPECT_LE(reader.charged(), budget);
}

TEST(KavuFormatterTest, SharingThatWouldExplodeTheTreeIsRefused) {
    // Each timeline places the one before it 10 times: 10^20 elements in one frame of the root.
    TestClip c;
    int below = c.timeline(1);
    c.image(below, {1}, "i", 0);
    // Twenty levels of ten placements are just 200 layers plus one image, so the clip itself is
    // tiny. The expanded count of 10^20 is above the 1.8 * 10^19 that 64 bits can hold, so a
    // validator that multiplied first and compared later could wrap around and accept it.
    for (int level = 0; level < 20; ++level) {
        int t = c.timeline(1);
        for (int k = 0; k < 10; ++k) {
            c.child(t, {1}, "instance" + std::to_string(level) + "_" + std::to_string(k), below);
        }
        below = t;
    }
    auto clip = c.build(below);
    EXPECT_NE(KavuClipValidator::check(*clip), "");
}

TEST(KavuFormatterTest, DeepNestingIsRefused) {
    TestClip c;
    int below = c.timeline(1);
    // Each timeline places a single child, so the expanded tree stays small and the depth is what
    // has to be refused.
    for (int level = 0; level < KavuClipValidator::MAX_DEPTH + 5; ++level) {
        int t = c.timeline(1);
        c.child(t, {1}, "instance" + std::to_string(level), below);
        below = t;
    }
    EXPECT_NE(KavuClipValidator::check(*c.build(below)), "");
}

TEST(KavuFormatterTest, TheEmptyClipIsSound) {
    KavuClip empty;
    EXPECT_EQ(KavuClipValidator::check(empty), "");
    EXPECT_EQ(KavuClipValidator::getMaxPathID(empty), 0);
    // Negative limits other than -1 are refused even when there are no layers to compare them
    // with.
    empty.maxNonRef = -7;
    EXPECT_NE(KavuClipValidator::check(empty), "");
}

TEST(KavuFormatterTest, MaxPathIDCountsEveryLayerButTheRoot) {
    struct Row {
        const char* what;
        std::function<std::shared_ptr<KavuClip>()> make;
        // A result of 0 does not tell a clip without layers from one whose highest id is 0; the
        // first and last rows both expect it.
        int expected;
    };
    const std::vector<Row> rows = {
        {"no layers",
         [] {
             TestClip c;
             return c.build(c.timeline(3));
         },
         0},
        {"referencable and not",
         [] {
             TestClip c;
             // Referencable and other layers are numbered separately, each from 0, and the result
             // is the maximum over both: here 1 and 1 give 1.
             int t = c.timeline(2);
             c.image(t, {1}, "a", 0);           // path 0
             c.image(t, {2}, "b", 0);           // path 1
             c.image(t, {2}, "instance1", 0);   // non-ref 0
             c.image(t, {2}, "b.instance2", 0); // non-ref 1
             return c.build(t);                 // the root's path 2 is not counted
         },
         1},
        {"empty slots skipped",
         [] {
             TestClip c;
             int t = c.timeline(2);
             c.image(t, {1}, "a", 0);
             c.image(t, {2}, "b", 0);
             // Empties frame 2 after "b" was placed there, so path 1 is still in the library but
             // no layer uses it, and the highest id in use is 0.
             c.skip(t, 2);
             return c.build(t);
         },
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(KavuClipValidator::getMaxPathID(*row.make()), row.expected);
    }
}

} // namespace
