/*
 * Feeds hand-built byte streams to the AMF3 decoder and checks the value tree or the typed records
 * that come out. The bytes are spelled out with helpers such as cat, str and u29, so the tests pin
 * the wire format itself and not just agreement with the writer. The stream numbers its strings,
 * objects and traits by first appearance, so adding or removing an item in a literal shifts the
 * references after it. Later tests cover damaged input, the nesting and memory limits, and the
 * notes left for members that could not be set.
 */
#include "TestRecords.h"

#include "platform/bytes/Amf.h"
#include "platform/bytes/AmfRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace gw;
using namespace amftest;

namespace {
// A failed decode is recorded with the reader's reason and gives an empty document. ASSERT cannot
// be used in a function that returns a value, so the calling test goes on and must check pointers
// before following them.
AmfDocument decodeOk(const B& bytes) {
    std::string error;
    auto doc = amfDecode(bytes, &error);
    EXPECT_TRUE(doc) << error;
    return doc ? *doc : AmfDocument{};
}
} // namespace

TEST(AmfReader, DecodesEveryScalarEncoding) {
    struct Case {
        B bytes;
        std::function<void(const AmfValue&)> check;
    };
    // Integers carry 7 bits in each of the first three bytes, whose top bit means that more
    // follow, and 8 in a fourth: 0x81 0x00 is 1 << 7, or 128. The 29-bit result is signed, so 0xC0
    // 0x80 0x80 0x00 is 2^28 - 2^29, or -268435456. Lengths are shifted left by one, with the low
    // bit set for data sent in place: 0x09 announces 4 bytes, 0x07 announces 3.
    const Case cases[] = {
        {{0x00}, [](const AmfValue& v) { EXPECT_TRUE(v.isUndefined()); }},
        {{0x01}, [](const AmfValue& v) { EXPECT_TRUE(v.isNull()); }},
        {{0x02},
         [](const AmfValue& v) {
             EXPECT_EQ(v.type(), AmfValue::Type::BOOLEAN);
             EXPECT_FALSE(v.asBoolean());
         }},
        {{0x03}, [](const AmfValue& v) { EXPECT_TRUE(v.asBoolean()); }},
        {{0x04, 0x7F}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), 127); }},
        {{0x04, 0x81, 0x00}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), 128); }},
        {{0x04, 0x81, 0x80, 0x00}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), 16384); }},
        {{0x04, 0xBF, 0xFF, 0xFF, 0xFF}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), 268435455); }},
        {{0x04, 0xC0, 0x80, 0x80, 0x00}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), -268435456); }},
        {{0x04, 0xFF, 0xFF, 0xFF, 0xFF}, [](const AmfValue& v) { EXPECT_EQ(v.asInteger(), -1); }},
        {{0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, [](const AmfValue& v) { EXPECT_EQ(v.asNumber(), 1.5); }},
        {{0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}, [](const AmfValue& v) { EXPECT_EQ(v.toInt32(), 0); }}, // NaN
        {{0x05, 0x41, 0xF0, 0, 0, 0, 0, 0, 0},
         [](const AmfValue& v) { EXPECT_EQ(v.toUint32(), 0u); }}, // 2^32
        {cat({{0x06}, str("héllo")}), [](const AmfValue& v) { EXPECT_EQ(v.asString(), "héllo"); }},
        {{0x06, 0x01},
         [](const AmfValue& v) {
             EXPECT_TRUE(v.isString());
             EXPECT_EQ(v.asString(), "");
         }},
        {{0x0B, 0x09, '<', 'a', '/', '>'},
         [](const AmfValue& v) {
             EXPECT_EQ(v.type(), AmfValue::Type::XML);
             EXPECT_EQ(v.asString(), "<a/>");
         }},
        {{0x07, 0x09, '<', 'b', '/', '>'},
         [](const AmfValue& v) { EXPECT_EQ(v.type(), AmfValue::Type::XML_DOCUMENT); }},
        {{0x08, 0x01, 0x40, 0x8F, 0x40, 0, 0, 0, 0, 0},
         [](const AmfValue& v) { EXPECT_EQ(v.asDate(), 1000.0); }},
        {{0x0C, 0x07, 1, 2, 3},
         [](const AmfValue& v) {
             ASSERT_TRUE(v.asByteArray());
             EXPECT_EQ(v.asByteArray()->data(), (B{1, 2, 3}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        auto doc = decodeOk(c.bytes);
        c.check(doc.value);
    }
}

// Tables count from 0, and a string or object reference is the index shifted left by one. The
// array takes object 0 before its elements, so the first inner object is 1 and 0x0A 0x02 names it.
// Its header 0x13 is 1 << 4 | 3: one sealed member, object and traits both sent in place.
TEST(AmfReader, ResolvesStringObjectAndTraitsReferences) {
    // ["ab", "ab" (string reference), {v: 1}, {v: 2} (traits reference), the first object again]
    B bytes = cat({{0x09, 0x0B, 0x01}, // array of 5, no named part
                   {0x06},
                   str("ab"),
                   {0x06, 0x00}, // a text, then the same by reference
                   {0x0A, 0x13, 0x01},
                   str("v"),
                   {0x04, 0x01},             // anonymous object, one sealed member
                   {0x0A, 0x01, 0x04, 0x02}, // traits 0 by reference
                   {0x0A, 0x02}});           // object 1 (the array is 0)
    auto doc = decodeOk(bytes);
    AmfArray* a = doc.value.asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->dense.size(), 5u);
    EXPECT_EQ(a->dense[1].asString(), "ab");
    EXPECT_EQ(a->dense[0].sharedString(), a->dense[1].sharedString()); // shared, not copied
    AmfObject* first = a->dense[2].asObject();
    AmfObject* second = a->dense[3].asObject();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->find("v")->asInteger(), 1);
    EXPECT_EQ(second->find("v")->asInteger(), 2);
    EXPECT_EQ(first->traits, second->traits);
    // Pointer equality shows that the reference gave back the object itself; an equal copy would
    // fail.
    EXPECT_EQ(a->dense[4].asObject(), first);
}

TEST(AmfReader, DecodesArraysVectorsAndDynamicObjects) {
    // Named entries come first: k = 9, then the empty name 0x01 that ends them, then the dense 1
    // and 2. The header 0x05 counts the dense elements alone.
    auto arr = decodeOk(cat({{0x09, 0x05}, str("k"), {0x04, 0x09, 0x01, 0x04, 0x01, 0x04, 0x02}}));
    ASSERT_TRUE(arr.value.asArray());
    EXPECT_EQ(arr.value.asArray()->at(0).asInteger(), 1);
    EXPECT_EQ(arr.value.asArray()->at(1).asInteger(), 2);
    EXPECT_EQ(findMember(arr.value.asArray()->associative, "k")->asInteger(), 9);

    // Vector elements have no markers: after the count and the fixed flag come big-endian numbers,
    // 4 bytes for int and uint, 8 for double.
    auto ints = decodeOk({0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(ints.value.asVector());
    EXPECT_EQ(ints.value.asVector()->ints, (std::vector<int32_t>{1, -1}));
    auto uints = decodeOk({0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(uints.value.asVector()->uints, (std::vector<uint32_t>{4294967295u}));
    EXPECT_TRUE(uints.value.asVector()->fixed);
    auto reals = decodeOk({0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(reals.value.asVector()->doubles, (std::vector<double>{1.5}));

    // 0x0B is binary 1011: sent in place, dynamic, no sealed members. Name and value pairs then
    // run until an empty name, the last 0x01.
    auto dyn = decodeOk(cat({{0x0A, 0x0B, 0x01}, str("k"), {0x03, 0x01}}));
    ASSERT_TRUE(dyn.value.asObject());
    EXPECT_TRUE(dyn.value.asObject()->find("k")->asBoolean());
    EXPECT_EQ(dyn.value.asObject()->className(), "");
}

TEST_F(Records, SetsMembersByNameInAnyOrderAcrossNumberEncodings) {
    // 0x53 is 5 << 4 | 3, so five names come first and five values follow in the same order. The
    // value for where is object 0, the Sample still being read.
    B bytes = cat({{0x0A, 0x53},
                   str("test.Sample"),
                   str("ratio"),
                   str("unknown"),
                   str("count"),
                   str("name"),
                   str("where"),
                   {0x04, 0x03}, // ratio: an integer where a real is declared
                   {0x06},
                   str("zz"),                            // unknown: skipped
                   {0x05, 0x40, 0x00, 0, 0, 0, 0, 0, 0}, // count: a real where an integer is declared
                   {0x06},
                   str("Bo"),      //
                   {0x0A, 0x00}}); // where: the Sample itself, not a Point
    std::string error;
    auto s = amfDecodeRecord<Sample>(bytes, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->ratio, 3.0);
    EXPECT_EQ(s->count, 2);
    EXPECT_EQ(s->name, "Bo");
    EXPECT_TRUE(s->flag);         // absent: keeps its default
    EXPECT_EQ(s->where, nullptr); // wrong record type: keeps its default
}

TEST_F(Records, ResolvesSharedObjectsInACyclicGraph) {
    std::string error;
    auto a = amfDecodeRecord<Node>(graphFixture(), &error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->id, 1);
    ASSERT_EQ(a->edges.size(), 1u);
    Edge* e = a->edges[0];
    // The edge refers to the root while the root's own members are still being read, so an object
    // must take its index and address before its members are filled.
    EXPECT_EQ(e->a, a.get());
    ASSERT_TRUE(e->b);
    Node* b = e->b;
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(e->length, 5.0);
    ASSERT_EQ(b->edges.size(), 1u);
    EXPECT_EQ(b->edges[0], e);
    ASSERT_EQ(b->lookup.size(), 1u);
    EXPECT_EQ(b->lookup[0].first, a.get()); // a dictionary keyed by an object
    EXPECT_EQ(b->lookup[0].second, e);
    ASSERT_EQ(a->lookup.size(), 1u);
    EXPECT_EQ(a->lookup[0].first, b);
}

TEST_F(Records, FillsTypedListsFromVectorsArraysAndDictionaries) {
    // 0x63 is 6 << 4 | 3, six members. String references count the names too: test.Sample and the
    // members are 0 to 6, test.Point is 7 (0x0E), x, y and String are 8 to 10, and a is 11 (0x16).
    // The Sample is object 0 and the points vector 1, so the first Point is 2 and comes back as
    // 0x04.
    B bytes = cat({{0x0A, 0x63},
                   str("test.Sample"),
                   str("points"),
                   str("labels"),
                   str("sparse"),
                   str("frameLabels"),
                   str("ints"),
                   str("reals"),
                   // points: an object vector of two Points, a null slot, then the first again
                   {0x10, 0x07, 0x01},
                   str("test.Point"),
                   {0x0A, 0x23, 0x0E},
                   str("x"),
                   str("y"),
                   {0x04, 0x01, 0x04, 0x02},
                   {0x01},
                   {0x0A, 0x04},
                   // labels: a string vector
                   {0x10, 0x05, 0x00},
                   str("String"),
                   {0x06},
                   str("a"),
                   {0x06, 0x16},
                   // sparse: dense [5], then index 3 by its decimal name
                   {0x09, 0x03},
                   str("3"),
                   {0x04, 0x07, 0x01, 0x04, 0x05},
                   // frameLabels: {"go": 5, "stop": 9}
                   {0x11, 0x05, 0x00, 0x06},
                   str("go"),
                   {0x04, 0x05, 0x06},
                   str("stop"),
                   {0x04, 0x09},
                   // ints from a dense array of a real and an integer; reals from an int vector
                   {0x09, 0x05, 0x01, 0x05, 0x40, 0x08, 0, 0, 0, 0, 0, 0, 0x04, 0x04},
                   {0x0D, 0x03, 0x00, 0, 0, 0, 7}});
    std::string error;
    auto s = amfDecodeRecord<Sample>(bytes, &error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->points.size(), 3u);
    ASSERT_TRUE(s->points[0]);
    EXPECT_EQ(s->points[0]->x, 1.0);
    EXPECT_EQ(s->points[0]->y, 2.0);
    EXPECT_EQ(s->points[1], nullptr);
    EXPECT_EQ(s->points[2], s->points[0]);
    EXPECT_EQ(s->labels, (std::vector<std::string>{"a", "a"}));
    // The name 3 stretches the list to 4 slots. Slot 0 comes from the dense part; slots 1 and 2
    // stay empty and do not become 0.
    ASSERT_EQ(s->sparse.size(), 4u);
    EXPECT_EQ(s->sparse[0], 5);
    EXPECT_FALSE(s->sparse[1]);
    EXPECT_FALSE(s->sparse[2]);
    EXPECT_EQ(s->sparse[3], 7);
    EXPECT_EQ(s->frameLabels, (std::map<std::string, int>{{"go", 5}, {"stop", 9}}));
    EXPECT_EQ(s->ints, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(s->reals, (std::vector<double>{7.0}));
}

TEST_F(Records, RefusesAWrongRootAndReadsFromAByteArrayPosition) {
    std::string error;
    EXPECT_FALSE(amfDecodeRecord<Point>(graphFixture(), &error));
    EXPECT_NE(error.find("not a test.Point"), std::string::npos);

    ByteArray b;
    b.writeByte(0x7E); // something before the value
    b.writeRaw(graphFixture().data(), graphFixture().size());
    // This extra byte shows that reading stops at the end of the value and not at the end of the
    // array.
    b.writeByte(0x01);
    b.setPosition(1);
    auto node = readRecord<Node>(b, &error);
    ASSERT_TRUE(node) << error;
    EXPECT_EQ(b.position(), 1 + graphFixture().size());

    // A failed read must leave the position where it was, so the caller can still read those bytes
    // another way.
    b.setPosition(0);
    EXPECT_FALSE(readRecord<Node>(b, &error)); // 0x7E is no marker
    EXPECT_EQ(b.position(), 0u);
}

TEST_F(Records, DamagedInputFailsWithAReason) {
    struct Case {
        const char* what;
        B bytes;
        const char* reason;
    };
    B deep;
    // Each turn opens an array of one element (0x03) with no named part (0x01), which puts one
    // array too many around the final null.
    for (int i = 0; i < AMF_MAX_DEPTH + 1; ++i)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // The count cases announce more than the bytes left can hold: 0xBF 0xFF 0xFF 0xFF is
    // 268435455, or 134217727 elements, and with 0xF3 as the last byte it means 16777215 sealed
    // members. The reference cases name an index their table has not reached: 0x0A 0x05 is traits
    // 5 >> 2, or 1, in an empty table.
    const Case cases[] = {
        {"empty", {}, "truncated"},
        {"unknown marker", {0x12}, "bad marker 0x12"},
        {"truncated integer", {0x04, 0x80}, "truncated"},
        {"truncated double", {0x05, 0x3F, 0xF0}, "truncated double"},
        {"string reference past its table", {0x06, 0x02}, "string reference"},
        {"object reference past its table", {0x0A, 0x02}, "object reference"},
        {"traits reference past its table", {0x0A, 0x05}, "traits reference"},
        {"array element reference", {0x09, 0x03, 0x01, 0x09, 0x04}, "object reference"},
        {"string longer than the bytes left", {0x06, 0x21, 'a'}, "truncated string"},
        {"byte array longer than the bytes left", {0x0C, 0x7F, 1}, "truncated byte array"},
        {"array count past the end", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "array of"},
        {"int vector count past the end", {0x0D, 0x09, 0x00, 0, 0, 0, 1}, "vector of"},
        {"object vector count past the end", {0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, "vector of"},
        {"dictionary count past the end", {0x11, 0x41, 0x00, 0x01, 0x01}, "dictionary of"},
        {"sealed member count past the end", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}, "members runs past"},
        {"externalizable class", cat({{0x0A, 0x07}, str("ext.Thing"), {0x01}}),
         "externalizable class \"ext.Thing\""},
        {"nesting deeper than the limit", deep, "nesting deeper"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(amfDecode(c.bytes, &error)) << c.what;
        // Matching the reason keeps a case from passing on some other failure met earlier in its
        // bytes.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(Records, EveryTruncationOfAGoodStreamFails) {
    B good = graphFixture();
    // n runs from the empty input to one byte short of the whole, which would decode. A cut must
    // not yield a partly filled Node either.
    for (std::size_t n = 0; n < good.size(); ++n) {
        B cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(amfDecode(cut)) << n;
        EXPECT_FALSE(amfDecodeRecord<Node>(cut)) << n;
    }
}

// Together with the damaged-input case of one array more, this pins the limit from both sides, so
// a check that is off by one fails one of the two.
TEST(AmfReader, AcceptsNestingUpToTheLimit) {
    B deep;
    for (int i = 0; i < AMF_MAX_DEPTH; ++i)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    auto doc = decodeOk(deep);
    int depth = 0;
    for (AmfValue v = doc.value; v.asArray(); v = v.asArray()->dense[0])
        ++depth;
    EXPECT_EQ(depth, AMF_MAX_DEPTH);
}

TEST_F(Records, CopiesIntoRecordsStopAtTheBudget) {
    // labels: a string vector whose 40 entries all refer to one 60-byte text; the stream is small, the copies
    // not.
    std::string text(60, 't');
    // 0x51 is 40 << 1 | 1. The text is string 3, after test.Sample, labels and String, so each
    // later entry is just 0x06 0x06.
    B bytes = cat({{0x0A, 0x13},
                   str("test.Sample"),
                   str("labels"),
                   {0x10, 0x51, 0x00},
                   str("String"),
                   {0x06},
                   str(text)});
    for (int i = 1; i < 40; ++i)
        bytes.insert(bytes.end(), {0x06, 0x06}); // string 3
    AmfHeap heap;
    AmfValue v;
    AmfReader generous(bytes.data(), bytes.size(), heap, 1 << 20);
    ASSERT_TRUE(generous.read(v)) << generous.error();
    EXPECT_EQ(v.asRecord<Sample>()->labels.size(), 40u);

    // The stream is 171 bytes, but 40 copies of 60 bytes make 2400: above this limit of 1000, far
    // below the 1 << 20 given before.
    AmfReader tight(bytes.data(), bytes.size(), heap, 1000);
    EXPECT_FALSE(tight.read(v));
    EXPECT_NE(tight.error().find("memory limit"), std::string::npos);
}

TEST_F(Records, RepeatedNamesAndFarSparseIndicesStopAtTheBudget) {
    // A few kilobytes whose names, each a one-byte reference to one long text, would copy megabytes.
    const std::size_t n = 3000;
    // One 3000-byte name is sent in place and 2999 more as 0x00, a reference to string 0. A copy
    // for each member would take 9 million bytes from a stream of about 9000.
    B traits = cat({{0x0A},
                    u29(static_cast<uint32_t>(n << 4 | 3)),
                    {0x01},
                    longStr(n, 'm'),
                    B(n - 1, 0x00), // the other member names
                    B(n, 0x01)});   // every member null
    // Here 2000 empty vectors share one 3000-byte type name, 6 million bytes if each kept a copy.
    // The loop adds the 1999 that send it by reference.
    B vectors =
        cat({{0x09}, u29(static_cast<uint32_t>(2000 << 1 | 1)), {0x01, 0x10, 0x01, 0x00}, longStr(n, 't')});
    for (int i = 1; i < 2000; ++i)
        vectors.insert(vectors.end(), {0x10, 0x01, 0x00, 0x00});
    // Sample.sparse with one element under an index whose size in bytes, or the index + 1, wraps.
    auto sparse = [](const std::string& index) {
        return cat(
            {{0x0A, 0x13}, str("test.Sample"), str("sparse"), {0x09, 0x01}, str(index), {0x04, 0x01, 0x01}});
    };
    // The largest index is 2^64 - 1, so index + 1 wraps to 0, and 2^61 slots of 8 bytes come to
    // 2^64, which wraps to 0 as well. The limit has to be applied before such sums, as their
    // results would look tiny.
    const std::pair<const char*, B> cases[] = {
        {"member names", traits},
        {"object vector type names", vectors},
        {"the largest index", sparse("18446744073709551615")},
        {"an index whose slots overflow in bytes", sparse("2305843009213693952")},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(amfDecode(bytes, &error)) << what;
        EXPECT_NE(error.find("memory limit"), std::string::npos) << what << ": " << error;
    }
    // A long name sent once is no copy past the budget.
    B once = cat({{0x10, 0x01, 0x00}, longStr(n, 't')});
    EXPECT_TRUE(amfDecode(once));
}

namespace {
// One test.Sample whose only member is `member`, holding `value`.
B sampleWith(const std::string& member, const B& value) {
    // The Sample is object 0 and the two names are strings 0 and 1. A value of 0x0A 0x00 therefore
    // refers back to the Sample itself, which the wrong-class cases rely on.
    return cat({{0x0A, 0x13}, str("test.Sample"), str(member), value});
}
// Shifting from the top byte down gives big-endian output on any host: 2.5 is 0x4004000000000000
// and goes out as 0x05, 0x40, 0x04 and six zeros.
B real(double d) {
    B b{0x05};
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 7; i >= 0; --i)
        b.push_back(static_cast<uint8_t>(bits >> (i * 8)));
    return b;
}
} // namespace

// A reader of stored records must hear of what the stream held but could not be set: the name the class
// lacks, and the value its member cannot hold (even where a conversion would give some number).
TEST_F(Records, EveryMemberTheStreamCannotSetIsNotedWithItsRecord) {
    struct Case {
        const char* what;
        B bytes;
        const char* member; // null: nothing to note
        bool unknown;
    };
    // The reals 2147483647.0 and 4294967295.0 are the largest that still fit their members, so
    // they leave no note. A bad element inside a list or dictionary is noted under the member that
    // holds it, with unknown false because the class does have that member.
    const Case cases[] = {
        {"an integer for an int", sampleWith("count", {0x04, 0x05}), nullptr, false},
        {"a whole real for an int", sampleWith("count", real(2147483647.0)), nullptr, false},
        {"the largest uint as a real", sampleWith("big", real(4294967295.0)), nullptr, false},
        {"a name the class lacks", sampleWith("cuont", {0x04, 0x05}), "cuont", true},
        {"a text for an int", sampleWith("count", cat({{0x06}, str("x")})), "count", false},
        {"a fraction for an int", sampleWith("count", real(2.5)), "count", false},
        {"a real past every int", sampleWith("count", real(1e300)), "count", false},
        {"not a number for an int", sampleWith("count", real(std::nan(""))), "count", false},
        {"a negative real for a uint", sampleWith("big", real(-1.0)), "big", false},
        {"a record of another class", sampleWith("where", {0x0A, 0x00}), "where", false},
        {"a list element of another class",
         sampleWith("points", cat({{0x10, 0x03, 0x00}, str("test.Point"), {0x0A, 0x00}})), "points", false},
        {"an element that is no number",
         sampleWith("ints", cat({{0x09, 0x05, 0x01, 0x04, 0x01, 0x06}, str("a")})), "ints", false},
        {"a dictionary value that is no number",
         sampleWith("frameLabels", cat({{0x11, 0x03, 0x00, 0x06}, str("go"), {0x06}, str("x")})),
         "frameLabels", false},
        {"a dynamic member the class lacks",
         cat({{0x0A, 0x0B}, str("test.Sample"), str("extra"), {0x03, 0x01}}), "extra", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto doc = amfDecode(c.bytes, &error);
        // A member that cannot be set is no decode failure: the document is still returned, and
        // the mismatch shows in its notes.
        ASSERT_TRUE(doc) << error;
        Sample* s = doc->value.asRecord<Sample>();
        ASSERT_TRUE(s);
        if (!c.member) {
            EXPECT_TRUE(doc->notes.empty());
            continue;
        }
        ASSERT_EQ(doc->notes.size(), 1u);
        const AmfMemberNote& note = doc->notes[0];
        EXPECT_EQ(note.record, s);
        EXPECT_EQ(note.className, "Sample");
        EXPECT_EQ(note.member, c.member);
        EXPECT_EQ(note.unknown, c.unknown);
    }
    // The member that did not fit keeps its default.
    auto fraction = amfDecodeRecord<Sample>(sampleWith("count", real(2.5)));
    ASSERT_TRUE(fraction);
    // The default is 7, so 2.5 was neither cut to 2 nor rounded to 3.
    EXPECT_EQ(fraction->count, 7);
}
