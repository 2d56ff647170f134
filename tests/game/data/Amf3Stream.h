#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// AMF3 bytes written by hand, as another writer would lay them out: the test picks the member order, the
// encoding of each number and where references stand. Repeated texts go out as references by themselves;
// `objects` is the index the next object, array or vector takes in the stream's object table.
class Amf3Stream {
public:
    std::vector<uint8_t> bytes;
    int objects = 0;

    Amf3Stream& u29(uint32_t v) {
        if (v < 0x80) {
            put(v);
        } else if (v < 0x4000) {
            put(0x80 | (v >> 7));
            put(v & 0x7f);
        } else if (v < 0x200000) {
            put(0x80 | (v >> 14));
            put(0x80 | ((v >> 7) & 0x7f));
            put(v & 0x7f);
        } else {
            put(0x80 | (v >> 22));
            put(0x80 | ((v >> 15) & 0x7f));
            put(0x80 | ((v >> 8) & 0x7f));
            put(v & 0xff);
        }
        return *this;
    }
    // A text without its marker: inline the first time, then by its index in the string table.
    Amf3Stream& text(std::string_view s) {
        if (s.empty()) return u29(1);
        auto it = _strings.find(std::string(s));
        if (it != _strings.end()) return u29(it->second << 1);
        _strings.emplace(std::string(s), static_cast<uint32_t>(_strings.size()));
        u29(static_cast<uint32_t>(s.size() << 1) | 1);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Amf3Stream& undefined() { return put(0x00); }
    Amf3Stream& null() { return put(0x01); }
    Amf3Stream& boolean(bool b) { return put(b ? 0x03 : 0x02); }
    Amf3Stream& integer(int32_t v) {
        put(0x04);
        return u29(static_cast<uint32_t>(v) & 0x1fffffff);
    }
    Amf3Stream& number(double d) {
        put(0x05);
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 7; i >= 0; --i)
            put(static_cast<uint8_t>(bits >> (i * 8)));
        return *this;
    }
    Amf3Stream& string(std::string_view s) {
        put(0x06);
        return text(s);
    }
    // A typed object with its traits inline; the sealed values follow in the order of `members`.
    Amf3Stream& object(std::string_view alias, const std::vector<std::string>& members) {
        put(0x0A);
        u29(static_cast<uint32_t>(members.size() << 4) | 0x03);
        text(alias);
        for (const auto& m : members)
            text(m);
        ++objects;
        return *this;
    }
    // A typed object whose traits were sent before, by their index in the traits table.
    Amf3Stream& objectWithTraits(uint32_t traitsIndex) {
        put(0x0A);
        u29((traitsIndex << 2) | 0x01);
        ++objects;
        return *this;
    }
    // An array with `dense` elements; the named elements follow (`text` key, value), then `endNamed`, then
    // the dense elements.
    Amf3Stream& array(uint32_t dense) {
        put(0x09);
        u29((dense << 1) | 1);
        ++objects;
        return *this;
    }
    Amf3Stream& endNamed() { return u29(1); }
    // An object or array sent before.
    Amf3Stream& reference(uint8_t marker, uint32_t objectIndex) {
        put(marker);
        return u29(objectIndex << 1);
    }

private:
    Amf3Stream& put(uint32_t b) {
        bytes.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    std::unordered_map<std::string, uint32_t> _strings;
};
