/*
 * Keeps a byte buffer with one position that reads and writes share. The multi-byte reads and
 * writes assemble numbers byte by byte in the current byte order, so the host's own order does not
 * matter. Reads pass through take, which checks the remaining bytes and records a shortfall in a
 * sticky flag; writes end in writeRaw, which grows the buffer as needed. Compression replaces the
 * whole buffer, whatever the position.
 */
#include "platform/bytes/ByteArray.h"

#include <bit>
#include <cstring>

namespace gw {

void ByteArray::setLength(std::size_t n) {
    _data.resize(n);
    if (_position > n) _position = n;
}

void ByteArray::clear() {
    _data.clear();
    _position = 0;
    _failed = false;
}

// Compares against bytesAvailable, which is 0 for a position beyond the end, so nothing wraps. It
// only checks: on success the caller advances the position itself.
bool ByteArray::take(std::size_t n) {
    if (bytesAvailable() < n) {
        _failed = true;
        _position = _data.size();
        return false;
    }
    return true;
}

uint8_t ByteArray::readUnsignedByte() {
    if (!take(1)) return 0;
    return _data[_position++];
}

uint64_t ByteArray::readUnsigned(int n) {
    if (!take(static_cast<std::size_t>(n))) return 0;
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
        // For the bytes 01 02, BIG shifts by 8 and 0 and gives 258; LITTLE shifts by 0 and 8 and
        // gives 513.
        int shift = _endian == Endian::BIG ? (n - 1 - i) * 8 : i * 8;
        v |= uint64_t{_data[_position + i]} << shift;
    }
    _position += static_cast<std::size_t>(n);
    return v;
}

float ByteArray::readFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(readUnsigned(4)));
}

double ByteArray::readDouble() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::string ByteArray::readUTF() {
    std::size_t n = readUnsignedShort();
    if (_failed) return {};
    return readUTFBytes(n);
}

std::string ByteArray::readUTFBytes(std::size_t length) {
    if (!take(length)) return {};
    std::string s(reinterpret_cast<const char*>(_data.data() + _position), length);
    _position += length;
    return s;
}

bool ByteArray::readBytes(ByteArray& into, std::size_t offset, std::size_t length) {
    if (length == 0) length = bytesAvailable();
    if (!take(length)) return false;
    if (into._data.size() < offset + length) into._data.resize(offset + length);
    // `into` may be this same array, so the ranges can overlap; the pointers are taken after the
    // resize, which may have moved the storage.
    if (length) std::memmove(into._data.data() + offset, _data.data() + _position, length);
    _position += length;
    return true;
}

// The resizes may move the storage, so `p` must not point into this array.
void ByteArray::writeRaw(const uint8_t* p, std::size_t n) {
    if (n == 0) return;
    // setPosition accepts a place beyond the end; the gap is filled with zeros. With 4 bytes and
    // position 6, bytes 4 and 5 become 0.
    if (_position > _data.size()) _data.resize(_position);
    if (_data.size() < _position + n) _data.resize(_position + n);
    std::memcpy(_data.data() + _position, p, n);
    _position += n;
}

void ByteArray::writeByte(int v) {
    uint8_t b = static_cast<uint8_t>(v);
    writeRaw(&b, 1);
}

void ByteArray::writeUnsigned(uint64_t v, int n) {
    // Room for 8 bytes, so `n` must not exceed 8.
    uint8_t buf[8];
    for (int i = 0; i < n; ++i) {
        int shift = _endian == Endian::BIG ? (n - 1 - i) * 8 : i * 8;
        buf[i] = static_cast<uint8_t>(v >> shift);
    }
    writeRaw(buf, static_cast<std::size_t>(n));
}

void ByteArray::writeFloat(float v) {
    writeUnsigned(std::bit_cast<uint32_t>(v), 4);
}

void ByteArray::writeDouble(double v) {
    writeUnsigned(std::bit_cast<uint64_t>(v), 8);
}

bool ByteArray::writeUTF(std::string_view s) {
    if (s.size() > 0xFFFF) return false;
    writeShort(static_cast<int>(s.size()));
    writeUTFBytes(s);
    return true;
}

void ByteArray::writeBytes(const ByteArray& from, std::size_t offset, std::size_t length) {
    if (offset >= from.length()) return;
    std::size_t n = from.length() - offset;
    // A length of 0 means everything from `offset`, and a longer one than remains is cut to what
    // is there.
    if (length != 0 && length < n) n = length;
    // Copy first: `from` may be this array.
    std::vector<uint8_t> chunk(from._data.begin() + static_cast<std::ptrdiff_t>(offset),
                               from._data.begin() + static_cast<std::ptrdiff_t>(offset + n));
    writeRaw(chunk.data(), chunk.size());
}

void ByteArray::compress() {
    _data = zlibCompress(_data.data(), _data.size());
    _position = _data.size();
}

bool ByteArray::uncompress(std::size_t maxSize) {
    auto out = zlibUncompress(_data.data(), _data.size(), maxSize, &_error);
    if (!out) return false;
    _data = std::move(*out);
    _position = 0;
    return true;
}

} // namespace gw
