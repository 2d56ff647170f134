#pragma once

#include "platform/bytes/AmfValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gw {

class ByteArray;
class RecordClass;

// Nesting that the reader accepts and the writer will produce.
constexpr int AMF_MAX_DEPTH = 1024;

// Encodes AMF3 values into a buffer. One writer shares its string, object and traits tables across everything
// it writes, so an object written twice goes out once and then as a reference. Failures (nesting deeper than
// AMF_MAX_DEPTH, a record type with no alias, a text or list too long for the format) are sticky: `ok()`
// turns false and `error()` says why.
class AmfWriter {
public:
    bool write(const AmfValue& v);
    const std::vector<uint8_t>& bytes() const { return _out; }
    std::vector<uint8_t> take() { return std::move(_out); }
    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

    // The pieces typed record members are written with.
    void writeUndefined() { marker(0x00); }
    void writeNull() { marker(0x01); }
    void writeBoolean(bool b) { marker(b ? 0x03 : 0x02); }
    // An AMF3 integer when it fits the 29-bit range, otherwise a double.
    void writeInt(int64_t v);
    void writeDouble(double d);
    void writeString(std::string_view s);
    void writeXml(std::string_view s, bool document);
    void writeDate(double ms);
    void writeByteArray(const ByteArray& b);
    // A record by identity: inline the first time, then a reference.
    void writeRecord(const RecordClass& cls, const void* record);
    // Lists and maps held by value in a record have no identity to refer to: they always go out inline.
    void beginDenseArray(std::size_t count);
    void beginObjectVector(std::size_t count, std::string_view typeName, bool fixed);
    void writeIntVector(const std::vector<int32_t>& v, bool fixed);
    void writeUintVector(const std::vector<uint32_t>& v, bool fixed);
    void writeDoubleVector(const std::vector<double>& v, bool fixed);
    void beginDictionary(std::size_t count, bool weakKeys);
    // Brackets the contents of a list or map so that nesting is counted.
    bool enter();
    void leave() { --_depth; }
    void fail(std::string why);

private:
    void marker(uint8_t m) { _out.push_back(m); }
    void u29(uint32_t v);
    void rawDouble(double d);
    void stringNoMarker(std::string_view s);
    bool length(std::size_t n);
    // True when `p` was written before (the reference is then out); otherwise it takes the next object index.
    bool objectReference(const void* p);
    void newObject() { ++_objectCount; }
    void traits(const AmfTraits& t);
    void writeArray(const AmfArray& a);
    void writeObject(const AmfObject& o);
    void writeVector(const AmfVector& v);
    void writeDictionary(const AmfDictionary& d);

    std::vector<uint8_t> _out;
    std::unordered_map<std::string, uint32_t> _strings;
    std::unordered_map<const void*, uint32_t> _objects;
    std::unordered_map<const AmfTraits*, uint32_t> _traits;
    uint32_t _objectCount = 0;
    int _depth = 0;
    std::string _error;
};

} // namespace gw
