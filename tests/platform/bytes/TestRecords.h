#pragma once

#include "platform/bytes/AmfRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace amftest {

using B = std::vector<uint8_t>;

// Hand-written stream pieces: an inline UTF-8-vr text (short texts only) and a big-endian double.
inline B str(const std::string& s) {
    B b{static_cast<uint8_t>(s.size() << 1 | 1)};
    for (char c : s)
        b.push_back(static_cast<uint8_t>(c));
    return b;
}
inline B cat(std::initializer_list<B> parts) {
    B out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A U29 integer below 2^21, and an inline text of `n` copies of one character.
inline B u29(uint32_t v) {
    if (v < 0x80) return {static_cast<uint8_t>(v)};
    if (v < 0x4000) return {static_cast<uint8_t>(v >> 7 | 0x80), static_cast<uint8_t>(v & 0x7F)};
    return {static_cast<uint8_t>(v >> 14 | 0x80), static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80),
            static_cast<uint8_t>(v & 0x7F)};
}
inline B longStr(std::size_t n, char c) {
    return cat({u29(static_cast<uint32_t>(n << 1 | 1)), B(n, static_cast<uint8_t>(c))});
}

struct Point {
    double x = 0;
    double y = 0;
    GW_RECORD(Point, x, y)
};

struct Sample {
    int count = 7;
    double ratio = 0.5;
    std::string name = "none";
    bool flag = true;
    uint32_t big = 0;
    Point* where = nullptr;
    Point* again = nullptr;
    std::vector<Point*> points;
    std::vector<std::string> labels;
    std::vector<int32_t> ints;
    std::vector<double> reals;
    std::vector<std::optional<int>> sparse;
    std::map<std::string, int> frameLabels;
    std::optional<std::string> maybe;
    std::shared_ptr<gw::ByteArray> blob;
    gw::AmfValue anything;
    GW_RECORD(Sample, count, ratio, name, flag, big, where, again, points, labels, ints, reals, sparse,
              frameLabels, maybe, blob, anything)
};

struct Edge;
struct Node {
    int id = 0;
    std::vector<Edge*> edges;
    std::vector<std::pair<Node*, Edge*>> lookup;
    GW_RECORD(Node, id, edges, lookup)
};
struct Edge {
    Node* a = nullptr;
    Node* b = nullptr;
    double length = 0;
    GW_RECORD(Edge, a, b, length)
};

// A record with an accessor member and a fixed-length vector.
class Gauge {
public:
    double level() const { return _level; }
    void setLevel(double v) { _level = v * 2; }
    std::vector<Point*> slots;
    static void amfMembers(gw::AmfMembers<Gauge>& m) {
        m.property("level", &Gauge::level, &Gauge::setLevel);
        m.field("slots", &Gauge::slots, gw::AMF_FIXED);
    }

private:
    double _level = 1;
};

inline void registerTestRecords() {
    gw::ClassAliases::reset();
    gw::ClassAliases::registerRecord<Point>("test.Point");
    gw::ClassAliases::registerRecord<Sample>("test.Sample");
    gw::ClassAliases::registerRecord<Node>("test.Node");
    gw::ClassAliases::registerRecord<Edge>("test.Edge");
    gw::ClassAliases::registerRecord<Gauge>("test.Gauge");
}

class Records : public ::testing::Test {
protected:
    void SetUp() override { registerTestRecords(); }
    void TearDown() override { gw::ClassAliases::reset(); }
};

// Two nodes joined by one edge, each node's lookup keyed by the other node: every object is referred to from
// several places and the graph is cyclic. Object table: A 0, A.edges 1, e 2, B 3, B.edges 4, B.lookup 5,
// A.lookup 6.
inline B graphFixture() {
    return cat({{0x0A, 0x33},
                str("test.Node"),
                str("id"),
                str("edges"),
                str("lookup"), // A, traits 0
                {0x04, 0x01},  // A.id = 1
                {0x10, 0x03, 0x00},
                str("test.Edge"), // A.edges, 1 element
                {0x0A, 0x33, 0x08},
                str("a"),
                str("b"),
                str("length"),                                // e, traits 1, class name by reference
                {0x0A, 0x00},                                 // e.a = A
                {0x0A, 0x01},                                 // e.b = B, traits 0 by reference
                {0x04, 0x02},                                 // B.id = 2
                {0x10, 0x03, 0x00, 0x08, 0x0A, 0x04},         // B.edges = [e]
                {0x11, 0x03, 0x00, 0x0A, 0x00, 0x0A, 0x04},   // B.lookup = {A: e}
                {0x04, 0x05},                                 // e.length = 5
                {0x11, 0x03, 0x00, 0x0A, 0x06, 0x0A, 0x04}}); // A.lookup = {B: e}
}

} // namespace amftest
