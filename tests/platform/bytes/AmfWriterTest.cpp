/*
 * Checks the AMF3 encoder, once against exact bytes and otherwise mainly by decoding its output
 * again and comparing values and object identity. Typed records go through amfEncodeRecord, which
 * needs a class alias for the record's type, while hand-built value trees go through amfEncode.
 * The aliases are shared state behind static functions, and some tests reset or replace them
 * midway, so the order of steps within those tests matters. The remaining tests cover nesting that
 * is too deep and types without an alias.
 */
#include "TestRecords.h"

#include "platform/bytes/Amf.h"
#include "platform/bytes/AmfRecord.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gw;
using namespace amftest;

TEST_F(Records, WritesARecordAsATypedObjectWithSealedMembers) {
    Point p{1.5, -2};
    auto out = amfEncodeRecord(p);
    ASSERT_TRUE(out);
    // 0x23 is 2 << 4 | 3: two sealed members, with both names ahead of both values. The whole
    // number -2 still goes out as a real (0x05) and is not turned into an integer.
    EXPECT_EQ(*out, cat({{0x0A, 0x23},
                         str("test.Point"),
                         str("x"),
                         str("y"),
                         {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0},
                         {0x05, 0xC0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(Records, RoundTripsEveryMemberTypeAndKeepsSharedObjectsShared) {
    Point p1{1, 2}, p2{3, 4}, p3{5, 6};
    Sample s;
    s.count = -5;
    s.ratio = 0.25;
    s.name = "ghost";
    s.flag = false;
    s.big = 4000000000u; // past the 29-bit integer range: goes out as a real
    s.where = &p2;
    s.again = &p1;
    // p1 and p2 are also held by again and where, so this list has to refer to the same objects in
    // the stream, with the null slot kept in place.
    s.points = {&p1, nullptr, &p2, &p3};
    s.labels = {"a", "b", "a"};
    s.ints = {1, -1, 1 << 29};
    s.reals = {0.5, -1e300};
    s.sparse = {std::nullopt, 3, std::nullopt, 4};
    s.frameLabels = {{"go", 5}, {"stop", 9}};
    s.maybe = "here";
    s.blob = std::make_shared<ByteArray>(std::vector<uint8_t>{9, 8, 7});
    // References whose indices count on every list before them having taken an object index of its own.
    AmfHeap heap;
    auto* refs = heap.make<AmfArray>();
    refs->dense = {amfRecordValue(p3), AmfValue(s.blob)};
    s.anything = AmfValue(refs);

    std::string error;
    auto bytes = amfEncodeRecord(s, &error);
    ASSERT_TRUE(bytes) << error;
    auto back = amfDecodeRecord<Sample>(*bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->count, -5);
    EXPECT_EQ(back->ratio, 0.25);
    EXPECT_EQ(back->name, "ghost");
    EXPECT_FALSE(back->flag);
    EXPECT_EQ(back->big, 4000000000u);
    ASSERT_TRUE(back->where && back->again);
    EXPECT_EQ(back->where->x, 3);
    EXPECT_EQ(back->again->y, 2);
    ASSERT_EQ(back->points.size(), 4u);
    // Comparing pointers, not coordinates, shows that the shared Point was sent once and then by
    // reference.
    EXPECT_EQ(back->points[0], back->again);
    EXPECT_EQ(back->points[1], nullptr);
    EXPECT_EQ(back->points[2], back->where);
    EXPECT_EQ(back->labels, s.labels);
    EXPECT_EQ(back->ints, s.ints);
    EXPECT_EQ(back->reals, s.reals);
    EXPECT_EQ(back->sparse, s.sparse);
    EXPECT_EQ(back->frameLabels, s.frameLabels);
    EXPECT_EQ(back->maybe, "here");
    ASSERT_TRUE(back->blob);
    EXPECT_EQ(back->blob->data(), s.blob->data());
    ASSERT_TRUE(back->anything.asArray());
    // If some list had taken no object index, this reference would land on a different object, and
    // the Point or the byte array below would not match.
    EXPECT_EQ(back->anything.asArray()->at(0).asRecord<Point>(), back->points[3]);
    EXPECT_EQ(back->anything.asArray()->at(1).asByteArray(), back->blob);
    EXPECT_EQ(back->points[3]->x, 5);
}

TEST_F(Records, RoundTripsACyclicGraph) {
    Node a, b;
    Edge e;
    a.id = 1;
    b.id = 2;
    e.a = &a;
    e.b = &b;
    e.length = 5;
    a.edges = {&e};
    b.edges = {&e};
    a.lookup = {{&b, &e}};
    b.lookup = {{&a, &e}};

    // The graph loops from a through e back to a, so encoding can end only because an object met
    // again is written as a reference and not entered a second time.
    auto bytes = amfEncodeRecord(a);
    ASSERT_TRUE(bytes);
    auto back = amfDecodeRecord<Node>(*bytes);
    ASSERT_TRUE(back);
    // at() throws on an empty list, so a lost edge fails the test and does not read out of bounds.
    Edge* e2 = back->edges.at(0);
    EXPECT_EQ(e2->a, back.get());
    EXPECT_EQ(e2->b->edges.at(0), e2);
    EXPECT_EQ(e2->b->lookup.at(0).first, back.get());
    EXPECT_EQ(back->lookup.at(0).first, e2->b);
    EXPECT_EQ(e2->length, 5);
}

TEST_F(Records, WritesAccessorMembersAndFixedVectors) {
    Gauge g;
    Point p{1, 1};
    g.slots = {&p, nullptr};
    auto bytes = amfEncodeRecord(g);
    ASSERT_TRUE(bytes);

    auto back = amfDecodeRecord<Gauge>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level(), 2); // written as 1, read back through the setter
    EXPECT_EQ(back->slots.size(), 2u);

    ClassAliases::reset(); // now a generic object
    auto doc = amfDecode(*bytes);
    ASSERT_TRUE(doc && doc->value.asObject());
    EXPECT_EQ(doc->value.asObject()->className(), "test.Gauge");
    // The generic tree shows what the bytes themselves carry: the fixed flag and the element type
    // under its alias.
    const AmfValue* slots = doc->value.asObject()->find("slots");
    ASSERT_TRUE(slots && slots->asVector());
    EXPECT_TRUE(slots->asVector()->fixed);
    EXPECT_EQ(slots->asVector()->typeName, "test.Point");
}

TEST(AmfWriter, RoundTripsGenericValues) {
    AmfHeap heap;
    auto* arr = heap.make<AmfArray>();
    auto* obj = heap.make<AmfObject>();
    auto traits = std::make_shared<AmfTraits>();
    traits->className = "some.Unregistered";
    traits->dynamic = true;
    traits->members = {"a"};
    obj->traits = traits;
    // Sealed values pair up by position with traits->members, so this 1 is the value of a.
    obj->sealed = {AmfValue(int32_t{1})};
    obj->dynamicMembers = {{amfString("extra"), AmfValue("x")}};
    auto* dict = heap.make<AmfDictionary>();
    dict->entries = {{AmfValue(obj), AmfValue(true)}, {AmfValue("k"), AmfValue(2.5)}};
    auto* vec = heap.make<AmfVector>();
    vec->kind = AmfValue::Type::VECTOR_UINT;
    vec->uints = {0, 4294967295u};
    // The first three entries sit on the edges of the 29-bit signed range: 268435455 and
    // -268435456 stay integers, while 268435456 has to become a real. The object appears twice
    // here and once more as a dictionary key, to test references from different containers.
    arr->dense = {AmfValue(int32_t{(1 << 28) - 1}),
                  AmfValue(int32_t{1 << 28}),
                  AmfValue(int32_t{-(1 << 28)}),
                  AmfValue(obj),
                  AmfValue(dict),
                  AmfValue(vec),
                  AmfValue(obj),
                  AmfValue(std::make_shared<ByteArray>(std::vector<uint8_t>{1, 2})),
                  AmfValue::date(86400000.0),
                  AmfValue::xml(amfString("<a/>")),
                  AmfValue::xmlDocument(amfString("<d/>")),
                  AmfValue::null(),
                  AmfValue()};
    arr->associative = {{amfString("name"), AmfValue("v")}};

    std::string error;
    auto bytes = amfEncode(AmfValue(arr), &error);
    ASSERT_TRUE(bytes) << error;
    auto doc = amfDecode(*bytes, &error);
    ASSERT_TRUE(doc) << error;
    AmfArray* a = doc->value.asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->dense.size(), arr->dense.size());
    EXPECT_EQ(a->dense[0].type(), AmfValue::Type::INTEGER);
    EXPECT_EQ(a->dense[1].type(), AmfValue::Type::DOUBLE); // past the 29-bit range
    EXPECT_EQ(a->dense[1].toInt32(), 1 << 28);
    EXPECT_EQ(a->dense[2].asInteger(), -(1 << 28));
    AmfObject* o = a->dense[3].asObject();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->className(), "some.Unregistered");
    EXPECT_EQ(o->find("a")->asInteger(), 1);
    EXPECT_EQ(o->find("extra")->asString(), "x");
    EXPECT_EQ(a->dense[6].asObject(), o);
    AmfDictionary* d = a->dense[4].asDictionary();
    ASSERT_TRUE(d);
    // The lookup uses the object from the array, so it succeeds only if the dictionary key was
    // decoded to that same object.
    EXPECT_TRUE(d->find(AmfValue(o))->asBoolean());
    EXPECT_EQ(d->find(AmfValue("k"))->asNumber(), 2.5);
    EXPECT_EQ(a->dense[5].asVector()->uints, vec->uints);
    EXPECT_EQ(a->dense[7].asByteArray()->data(), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(a->dense[8].asDate(), 86400000.0);
    EXPECT_EQ(a->dense[9].asString(), "<a/>");
    EXPECT_EQ(a->dense[10].type(), AmfValue::Type::XML_DOCUMENT);
    EXPECT_TRUE(a->dense[11].isNull());
    EXPECT_TRUE(a->dense[12].isUndefined());
    EXPECT_EQ(findMember(a->associative, "name")->asString(), "v");
}

TEST(AmfWriter, RefusesNestingPastWhatTheReaderAccepts) {
    auto nested = [](AmfHeap& heap, int depth) {
        // Builds from the inside out: depth 2 gives an array holding an array holding null. The
        // null itself adds no level.
        AmfValue v = AmfValue::null();
        for (int i = 0; i < depth; ++i) {
            auto* a = heap.make<AmfArray>();
            a->dense.push_back(v);
            v = AmfValue(a);
        }
        return v;
    };
    AmfHeap heap;
    std::string error;
    auto ok = amfEncode(nested(heap, AMF_MAX_DEPTH), &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(amfDecode(*ok));
    // The writer must refuse at the depth where the reader does, or it could produce bytes that
    // cannot be read back.
    EXPECT_FALSE(amfEncode(nested(heap, AMF_MAX_DEPTH + 1), &error));
    EXPECT_NE(error.find("nesting"), std::string::npos);
}

TEST_F(Records, RefusesARecordTypeWithoutAnAlias) {
    ClassAliases::reset();
    Point p;
    std::string error;
    EXPECT_FALSE(amfEncodeRecord(p, &error));
    EXPECT_NE(error.find("no class alias"), std::string::npos);
    // The same record as a value, alone or inside a list, would go out as a null.
    AmfHeap heap;
    auto* list = heap.make<AmfArray>();
    list->dense.push_back(amfRecordValue(p));
    for (const AmfValue& v : {amfRecordValue(p), AmfValue(list)}) {
        // Without this, the message left by an earlier failure could satisfy the check below.
        error.clear();
        EXPECT_FALSE(amfEncode(v, &error));
        EXPECT_NE(error.find("no class alias"), std::string::npos) << error;
    }
}

TEST_F(Records, RegisteringAgainKeepsTheClassAndAReplacementTakesOver) {
    const RecordClass* first = ClassAliases::of<Point>();
    // The same type under the same alias gives back the same class object, so pointers already
    // held to it stay current.
    EXPECT_EQ(&ClassAliases::registerRecord<Point>("test.Point"), first);
    ClassAliases::registerRecord<Point>("test.Point2");
    EXPECT_EQ(ClassAliases::of<Point>()->alias(), "test.Point2");
    EXPECT_TRUE(ClassAliases::byAlias("test.Point")); // still read under the old alias
    // registerName reserves a name without a record class behind it: the name counts as
    // registered, but looking up a class by it finds nothing.
    ClassAliases::registerName(RuntimeAliases::DICTIONARY);
    EXPECT_TRUE(ClassAliases::isRegistered(RuntimeAliases::DICTIONARY));
    EXPECT_FALSE(ClassAliases::byAlias(RuntimeAliases::DICTIONARY));
}
