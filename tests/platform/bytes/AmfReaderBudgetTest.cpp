#include "TestRecords.h"

#include "platform/bytes/Amf.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/ByteArray.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

using namespace gw;
using namespace amftest;

namespace {
// A dense array whose first element is `first` and whose other elements are `count - 1` copies of `unit`.
B denseArray(const B& first, const B& unit, std::size_t count) {
    B out = cat({{0x09}, u29(static_cast<uint32_t>(count << 1 | 1)), {0x01}, first});
    for (std::size_t i = 1; i < count; ++i)
        out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

constexpr std::size_t GENEROUS = std::size_t{1} << 30;
} // namespace

// Each stream makes one thing per few bytes, most of them through a reference to a class sent once; whatever
// the reader makes must be paid from its budget, at least the size of the thing and its slot in the array.
TEST_F(Records, EverythingTheReaderMakesIsCharged) {
    struct Case {
        const char* what;
        B first;
        B unit;
        std::size_t leastEach;
    };
    const std::size_t slot = sizeof(AmfValue);
    const Case cases[] = {
        {"plain objects by a traits reference", {0x0A, 0x03, 0x01}, {0x0A, 0x01}, sizeof(AmfObject) + slot},
        {"records by a traits reference",
         cat({{0x0A, 0x03}, str("test.Sample")}),
         {0x0A, 0x01},
         sizeof(Sample) + slot},
        {"empty arrays", {0x09, 0x01, 0x01}, {0x09, 0x01, 0x01}, sizeof(AmfArray) + slot},
        {"empty vectors", {0x0D, 0x01, 0x00}, {0x0D, 0x01, 0x00}, sizeof(AmfVector) + slot},
        {"empty dictionaries", {0x11, 0x01, 0x00}, {0x11, 0x01, 0x00}, sizeof(AmfDictionary) + slot},
        {"empty byte arrays", {0x0C, 0x01}, {0x0C, 0x01}, sizeof(ByteArray) + slot},
        {"an object vector's elements by reference",
         {0x10, 0x01, 0x00, 0x01},
         {0x10, 0x02},
         slot}, // the vector itself again: only the slot is new
    };
    const std::size_t n = 20000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        B bytes = denseArray(c.first, c.unit, n);
        AmfHeap heap;
        AmfReader reader(bytes.data(), bytes.size(), heap, GENEROUS);
        AmfValue v;
        ASSERT_TRUE(reader.read(v)) << reader.error();
        ASSERT_EQ(v.asArray()->dense.size(), n);
        EXPECT_GE(reader.charged(), n * c.leastEach);
        EXPECT_GE(reader.charged(), heap.bytes());
    }

    // Distinct texts each cost their shared string and their slot.
    B texts = {0x09};
    B count = u29(n << 1 | 1);
    texts.insert(texts.end(), count.begin(), count.end());
    texts.push_back(0x01);
    for (std::size_t i = 0; i < n; ++i)
        texts.insert(texts.end(), {0x06, 0x05, static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i / 256)});
    AmfHeap heap;
    AmfReader reader(texts.data(), texts.size(), heap, GENEROUS);
    AmfValue v;
    ASSERT_TRUE(reader.read(v)) << reader.error();
    EXPECT_GE(reader.charged(), n * (sizeof(std::string) + slot));
}

TEST_F(Records, ObjectsMadeByATwoByteReferenceStopAtTheDefaultBudget) {
    // About 120 bytes of memory for every 2 bytes of input: past the default budget's multiple of the input.
    B bytes = denseArray({0x0A, 0x03, 0x01}, {0x0A, 0x01}, 200000);
    std::string error;
    EXPECT_FALSE(amfDecode(bytes, &error));
    EXPECT_NE(error.find("memory limit"), std::string::npos) << error;

    // What a decode takes never passes its budget, and the default budget is a small multiple of the input.
    AmfHeap heap;
    std::size_t budget = AmfReader::defaultBudget(bytes.size());
    AmfReader reader(bytes.data(), bytes.size(), heap, budget);
    AmfValue v;
    EXPECT_FALSE(reader.read(v));
    EXPECT_LE(reader.charged(), budget);
    EXPECT_LE(heap.bytes(), budget);
    EXPECT_LE(budget, AmfReader::BASE_BUDGET + 32 * bytes.size());
}

TEST_F(Records, ReadingOneHoleyArrayIntoManyRecordsIsPaidEachTime) {
    // Sample 1 carries a holey array of 20000 named elements; every other Sample refers to that same array in
    // 4 bytes, and each one's copy has to look at every named element again.
    const std::size_t names = 20000, samples = 20000;
    B array = {0x09, 0x01, 0x03, '0', 0x01}; // no dense part; the first name inline (string 2), a null
    for (std::size_t i = 1; i < names; ++i)
        array.insert(array.end(), {0x04, 0x01}); // the name "0" by reference, a null
    array.push_back(0x01);
    B first = cat({{0x0A, 0x13}, str("test.Sample"), str("sparse"), array});
    B bytes = denseArray(first, {0x0A, 0x01, 0x09, 0x04}, samples); // traits 0, the array (object 2)

    std::string error;
    EXPECT_FALSE(amfDecode(bytes, &error));
    EXPECT_NE(error.find("memory limit"), std::string::npos) << error;

    // A few such records are fine.
    B few = denseArray(first, {0x0A, 0x01, 0x09, 0x04}, 3);
    auto doc = amfDecode(few, &error);
    ASSERT_TRUE(doc) << error;
    Sample* last = doc->value.asArray()->dense[2].asRecord<Sample>();
    ASSERT_TRUE(last);
    ASSERT_EQ(last->sparse.size(), 1u);
    EXPECT_FALSE(last->sparse[0]);
}

namespace {
// A record whose making fails as an allocation would on a machine out of memory.
struct Greedy {
    static inline bool refuse = false;
    int n = 0;
    Greedy() {
        if (refuse) throw std::bad_alloc();
    }
    GW_RECORD(Greedy, n)
};
} // namespace

TEST_F(Records, AMachineOutOfMemoryFailsTheDecodeInsteadOfAborting) {
    ClassAliases::registerRecord<Greedy>("test.Greedy");
    B bytes = cat({{0x0A, 0x13}, str("test.Greedy"), str("n"), {0x04, 0x01}});
    ASSERT_TRUE(amfDecodeRecord<Greedy>(bytes));
    Greedy::refuse = true;
    std::string error;
    EXPECT_FALSE(amfDecodeRecord<Greedy>(bytes, &error));
    Greedy::refuse = false;
    EXPECT_NE(error.find("out of memory"), std::string::npos) << error;
}
