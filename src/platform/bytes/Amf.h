#pragma once

#include "platform/bytes/AmfReader.h"
#include "platform/bytes/AmfValue.h"
#include "platform/bytes/AmfWriter.h"
#include "platform/bytes/ByteArray.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// One AMF3 value from the start of the bytes, with its own heap; none (and the reason in `error`) on failure.
std::optional<AmfDocument> amfDecode(const uint8_t* data, std::size_t size, std::string* error = nullptr);
inline std::optional<AmfDocument> amfDecode(const std::vector<uint8_t>& data, std::string* error = nullptr) {
    return amfDecode(data.data(), data.size(), error);
}
// The same within an explicit memory budget instead of AmfReader::defaultBudget(size).
std::optional<AmfDocument> amfDecodeWithin(const uint8_t* data, std::size_t size, std::size_t budget,
                                           std::string* error = nullptr);
// One value from the array's position, which moves past it; a failure leaves the position where it was.
std::optional<AmfDocument> readObject(ByteArray& bytes, std::string* error = nullptr);

// The bytes of one value, or none (and the reason in `error`) when it cannot be written.
std::optional<std::vector<uint8_t>> amfEncode(const AmfValue& value, std::string* error = nullptr);
// Writes one value at the array's position.
bool writeObject(ByteArray& bytes, const AmfValue& value, std::string* error = nullptr);

} // namespace gw
