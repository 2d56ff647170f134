#pragma once

#include "platform/bytes/Zlib.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class Endian { BIG, LITTLE };

// A growable buffer with a read/write position, read and written in either byte order.
// A read past the end returns 0 (or the empty text), leaves the position at the end and sets `failed()`, so a
// reader can do all its reads and check once.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> data) : _data(std::move(data)) {}
    ByteArray(const uint8_t* data, std::size_t size) : _data(data, data + size) {}

    std::size_t length() const { return _data.size(); }
    void setLength(std::size_t n);
    std::size_t position() const { return _position; }
    void setPosition(std::size_t p) { _position = p; }
    std::size_t bytesAvailable() const { return _position < _data.size() ? _data.size() - _position : 0; }
    Endian endian() const { return _endian; }
    void setEndian(Endian e) { _endian = e; }
    bool failed() const { return _failed; }
    void clearFailed() { _failed = false; }
    void clear();

    const std::vector<uint8_t>& data() const { return _data; }
    std::vector<uint8_t>& data() { return _data; }
    const uint8_t* bytes() const { return _data.data(); }

    bool readBoolean() { return readUnsignedByte() != 0; }
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    uint8_t readUnsignedByte();
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    uint16_t readUnsignedShort() { return static_cast<uint16_t>(readUnsigned(2)); }
    int32_t readInt() { return static_cast<int32_t>(readUnsignedInt()); }
    uint32_t readUnsignedInt() { return static_cast<uint32_t>(readUnsigned(4)); }
    float readFloat();
    double readDouble();
    // A 16-bit length in the array's byte order, then that many bytes of UTF-8.
    std::string readUTF();
    std::string readUTFBytes(std::size_t length);
    // Moves `length` bytes (all available when 0) into `into` at `offset`; false and nothing moved when fewer
    // remain.
    bool readBytes(ByteArray& into, std::size_t offset = 0, std::size_t length = 0);

    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeByte(int v);
    void writeShort(int v) { writeUnsigned(static_cast<uint16_t>(v), 2); }
    void writeInt(int32_t v) { writeUnsigned(static_cast<uint32_t>(v), 4); }
    void writeUnsignedInt(uint32_t v) { writeUnsigned(v, 4); }
    void writeFloat(float v);
    void writeDouble(double v);
    // False, and nothing written, for a text longer than 65535 bytes.
    bool writeUTF(std::string_view s);
    void writeUTFBytes(std::string_view s) { writeRaw(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
    void writeBytes(const ByteArray& from, std::size_t offset = 0, std::size_t length = 0);
    void writeRaw(const uint8_t* p, std::size_t n);

    // zlib format. After `compress` the position is at the end; after `uncompress` at 0. A damaged stream, or
    // one inflating past `maxSize`, leaves the array unchanged and returns false with the reason in
    // `lastError()`.
    void compress();
    bool uncompress(std::size_t maxSize = DEFAULT_INFLATE_CAP);
    const std::string& lastError() const { return _error; }

private:
    uint64_t readUnsigned(int n);
    void writeUnsigned(uint64_t v, int n);
    bool take(std::size_t n);

    std::vector<uint8_t> _data;
    std::size_t _position = 0;
    Endian _endian = Endian::BIG;
    bool _failed = false;
    std::string _error;
};

} // namespace gw
