/*
 * Keeps the key-value store as a map in memory, filled from its file at the first access and
 * written out whole after each change. The public calls reach the map through loaded, which reads
 * the file once; save relies on that having happened, since it uses the StoreFile created there.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/StoreFile.h"

#include <map>

namespace gw {

// File layout: "GWKV1" then, per entry, u32 key length, key, u32 value length, value (little endian).
namespace {
constexpr char MAGIC[] = "GWKV1";
constexpr std::size_t MAGIC_SIZE = 5;

struct StoreState {
    std::optional<StoreFile> file; // none until the first access
    std::map<std::string, Bytes> entries;
};
StoreState& store() {
    static StoreState s;
    return s;
}
std::filesystem::path storePath() {
    return Files::storageDir() / "keyvalue.store";
}

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void putU32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
bool getU32(const Bytes& in, std::size_t& pos, uint32_t& v) {
    // Needs pos <= in.size(), or the unsigned subtraction would wrap; parse keeps to that by
    // checking each length before it moves on.
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(in[pos + i]) << (8 * i);
    pos += 4;
    return true;
}

bool parse(const Bytes& data, std::map<std::string, Bytes>& out) {
    if (data.size() < MAGIC_SIZE || !std::equal(MAGIC, MAGIC + MAGIC_SIZE, data.begin())) return false;
    std::size_t pos = MAGIC_SIZE;
    while (pos < data.size()) {
        uint32_t kl, vl;
        if (!getU32(data, pos, kl) || data.size() - pos < kl) return false;
        std::string key(data.begin() + pos, data.begin() + pos + kl);
        pos += kl;
        if (!getU32(data, pos, vl) || data.size() - pos < vl) return false;
        out[key] = Bytes(data.begin() + pos, data.begin() + pos + vl);
        pos += vl;
    }
    return true;
}

StoreState& loaded() {
    auto& s = store();
    if (s.file) return s;
    s.file.emplace(storePath());
    s.file->read([&s](const Bytes& data, std::string& why) {
        // Parsed into a map of its own, so a file that breaks off halfway leaves no partial
        // entries in the store.
        std::map<std::string, Bytes> entries;
        if (!parse(data, entries)) {
            why = "is not a whole key-value store";
            return false;
        }
        s.entries = std::move(entries);
        return true;
    });
    return s;
}

bool save() {
    Bytes out(MAGIC, MAGIC + MAGIC_SIZE);
    for (auto& [k, v] : store().entries) {
        putU32(out, static_cast<uint32_t>(k.size()));
        out.insert(out.end(), k.begin(), k.end());
        putU32(out, static_cast<uint32_t>(v.size()));
        out.insert(out.end(), v.begin(), v.end());
    }
    return store().file->write(out);
}
} // namespace

std::optional<Bytes> KeyValueStore::get(const std::string& key) {
    auto& s = loaded();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return std::nullopt;
    return it->second;
}

bool KeyValueStore::set(const std::string& key, const Bytes& value) {
    loaded().entries[key] = value;
    return save();
}

bool KeyValueStore::remove(const std::string& key) {
    // Removing a key that is not there changes nothing, so it succeeds without a write.
    if (loaded().entries.erase(key) == 0) return true;
    return save();
}

void KeyValueStore::reset() {
    store() = StoreState{};
}

} // namespace gw
