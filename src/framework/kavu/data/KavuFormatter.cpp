/*
 * Turns clip files into record graphs and back. Reading inflates the bytes if needed, decodes them
 * within a budget and then runs KavuClipValidator, so a clip is handed out only after all three
 * steps succeed. decode reports failure through null and a reason, while getFromAmfFile turns that
 * into a log line and an empty clip. Both directions first make sure the class aliases are
 * registered.
 */
#include "framework/kavu/data/KavuFormatter.h"

#include "framework/assets/AssetManager.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/kavu/data/KavuImage.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/ClassAliases.h"
#include "platform/bytes/Zlib.h"
#include "platform/runtime/Log.h"

void KavuFormatter::registerClasses() {
    gw::ClassAliases::registerRecord<KavuClip>(KavuClip::ALIAS_CLIP);
    gw::ClassAliases::registerRecord<KavuLayer>(KavuClip::ALIAS_LAYER);
    gw::ClassAliases::registerRecord<KavuFrame>(KavuClip::ALIAS_FRAME);
    gw::ClassAliases::registerRecord<KavuImage>(KavuClip::ALIAS_IMAGE);
    gw::ClassAliases::registerRecord<KavuTimeline>(KavuClip::ALIAS_TIMELINE);
    // The matrix is registered with its member list, while the dictionary, string and string
    // vector below need only their names.
    gw::registerMatrixRecord(KavuClip::ALIAS_MATRIX);
    gw::ClassAliases::registerName(KavuClip::ALIAS_DICTIONARY);
    gw::ClassAliases::registerName(KavuClip::ALIAS_STRING);
    gw::ClassAliases::registerName(KavuClip::ALIAS_VECTOR_STRING);
}

namespace {
// Reading before start-up registered the aliases would turn every record into an anonymous object.
void ensureRegistered() {
    // The alias of KavuClip stands for the whole set, as registerClasses registers it along with
    // the others.
    if (!gw::ClassAliases::of<KavuClip>()) KavuFormatter::registerClasses();
}
} // namespace

std::shared_ptr<KavuClip> KavuFormatter::decode(const uint8_t* data, size_t size, bool compressed,
                                                std::string* error) {
    ensureRegistered();
    std::string why;
    // Declared at function level because data points into this buffer until the decoding below is
    // done.
    std::optional<std::vector<uint8_t>> inflated;
    std::size_t budget = gw::AmfReader::defaultBudget(size);
    if (compressed) {
        inflated = gw::zlibUncompress(data, size, gw::DEFAULT_INFLATE_CAP, &why);
        if (!inflated) {
            if (error) *error = "not a zlib stream (" + why + ")";
            return nullptr;
        }
        // The budget is worked out again from both the packed and the inflated size, before size
        // is overwritten.
        budget = gw::AmfReader::compressedBudget(size, inflated->size());
        data = inflated->data();
        size = inflated->size();
    }
    std::shared_ptr<KavuClip> clip = gw::amfDecodeRecordWithin<KavuClip>(data, size, budget, &why);
    if (!clip) {
        if (error) *error = why;
        return nullptr;
    }
    // Decoding only proves that the bytes form records; indices, nesting and frame counts are
    // checked here.
    why = KavuClipValidator::check(*clip);
    if (!why.empty()) {
        if (error) *error = why;
        return nullptr;
    }
    return clip;
}

std::shared_ptr<KavuClip> KavuFormatter::getFromAmfFile(const std::string& path, bool compressed) {
    // Asked first so that a missing or refused id gives this one line and no other.
    AssetManager::ByteArrayPtr bytes =
        AssetManager::hasAsset(path) ? AssetManager::getByteArray(path) : nullptr;
    if (!bytes) {
        gw::logLine("[KavuFormatter.getFromAmfFile] no clip file \"" + path + "\"");
        // Callers never get null from this method, and each failure yields a fresh empty clip that
        // is not shared with other failures.
        return std::make_shared<KavuClip>();
    }
    std::string why;
    std::shared_ptr<KavuClip> clip = decode(bytes->bytes(), bytes->length(), compressed, &why);
    if (!clip) {
        gw::logLine("[KavuFormatter.getFromAmfFile] damaged clip file \"" + path + "\": " + why);
        return std::make_shared<KavuClip>();
    }
    return clip;
}

std::vector<uint8_t> KavuFormatter::getAmfFile(const KavuClip& kavuClip, bool compressed) {
    ensureRegistered();
    std::string why;
    std::optional<std::vector<uint8_t>> bytes = gw::amfEncodeRecord(kavuClip, &why);
    if (!bytes) {
        gw::logLine("[KavuFormatter.getAmfFile] cannot encode the clip: " + why);
        return {};
    }
    // Without compression the encoded buffer is moved out instead of copied.
    return compressed ? gw::zlibCompress(bytes->data(), bytes->size()) : std::move(*bytes);
}
