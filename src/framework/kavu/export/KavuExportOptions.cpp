/*
 * Stores export settings in one table per setting, keyed by dotted path, with the root's value
 * under the empty path. The constructor seeds root entries, the add methods overwrite single
 * entries, and the getters resolve a path against them. Inherited settings walk the path from the
 * outermost level inwards, while the others look up the exact path and fall back to a fixed value.
 * The inherited lookup throws when a table has no root entry, so a new inherited setting must be
 * seeded in the constructor.
 */
#include "framework/kavu/export/KavuExportOptions.h"

#include <climits>
#include <functional>

namespace {

// Walks the levels of a dotted path: for "a.b.c" the calls get ("a", ""), ("a.b", "a"), ("a.b.c", "a.b").
void forEachLevel(const std::string& path,
                  const std::function<void(const std::string&, const std::string&)>& f) {
    size_t start = 0;
    std::string above;
    while (true) {
        // At the last level `dot` is npos, and substr then takes the whole path before the loop
        // ends.
        size_t dot = path.find('.', start);
        std::string level = path.substr(0, dot);
        f(level, above);
        if (dot == std::string::npos) break;
        above = level;
        start = dot + 1;
    }
}

} // namespace

KavuExportOptions::KavuExportOptions(double scale, double quality, int startFrame, int endFrame,
                                     bool flattenLayers, bool optimiseScale, int pngEdge,
                                     bool optimiseRotation)
    : scale(scale), pngEdge(pngEdge) {
    _quality[""] = quality;
    _startFrame[""] = startFrame;
    _endFrame[""] = endFrame;
    _flattenLayers[""] = flattenLayers;
    // Holds for the root only, since break apart is not inherited: getBreakApart("a") is still
    // false.
    _breakApart[""] = true;
    _optimiseScale[""] = optimiseScale;
    _optimiseRotation[""] = optimiseRotation;
    _depthLimit[""] = INT_MAX;
    _ignore[""] = false;
    _trim[""] = false;
    _allowAlpha[""] = false;
}

// The deepest match wins, as each hit replaces the value before it. With "" = 4, "a.*" = 7 and
// "a.b.c" = 9, the path "a.b.c" gives 9 and "a.b.d" gives 7, because the wildcard's value carries
// on below the direct child.
template <class T> T KavuExportOptions::inherited(const Table<T>& table, const std::string& path) {
    T value = table.at("");
    if (path.empty()) return value;
    forEachLevel(path, [&](const std::string& level, const std::string& above) {
        // A level's own entry beats the wildcard of its parent. The top level has no parent path,
        // so no wildcard is looked up for it.
        if (auto it = table.find(level); it != table.end())
            value = it->second;
        else if (!above.empty())
            if (auto wild = table.find(above + ".*"); wild != table.end()) value = wild->second;
    });
    return value;
}

template <class T> T KavuExportOptions::exact(const Table<T>& table, const std::string& path, T otherwise) {
    auto it = table.find(path);
    return it == table.end() ? otherwise : it->second;
}

void KavuExportOptions::addQuality(const std::string& path, double quality) {
    _quality[path] = quality;
}
void KavuExportOptions::addStartFrame(const std::string& path, int startFrame) {
    _startFrame[path] = startFrame;
}
void KavuExportOptions::addEndFrame(const std::string& path, int endFrame) {
    _endFrame[path] = endFrame;
}
void KavuExportOptions::addFlattenLayers(const std::string& path) {
    _flattenLayers[path] = true;
}
void KavuExportOptions::addBreakApart(const std::string& path) {
    _breakApart[path] = true;
}
void KavuExportOptions::addOptimiseScale(const std::string& path, bool value) {
    _optimiseScale[path] = value;
}
void KavuExportOptions::addOptimiseRotation(const std::string& path, bool value) {
    _optimiseRotation[path] = value;
}
void KavuExportOptions::addDepthLimit(const std::string& path, int limit) {
    _depthLimit[path] = limit;
}
void KavuExportOptions::addIgnore(const std::string& path) {
    _ignore[path] = true;
}
void KavuExportOptions::addTrim(const std::string& path) {
    _trim[path] = true;
}
void KavuExportOptions::addFrameShift(const std::string& path, int shift) {
    _frameShift[path] = shift;
}
void KavuExportOptions::addAllowAlpha(const std::string& path, bool allow) {
    _allowAlpha[path] = allow;
}
void KavuExportOptions::addMaxSize(const std::string& path, const gw::Point& size) {
    _maxSize[path] = size;
}

// A level without an entry leaves the product alone: root 0.8 and "a" 0.5 give 0.4 for "a.b".
double KavuExportOptions::getQuality(const std::string& path) const {
    double q = _quality.at("");
    // Without this return the walk would visit the level "" and multiply the root's quality in
    // twice.
    if (path.empty()) return q;
    forEachLevel(path, [&](const std::string& level, const std::string& above) {
        if (auto it = _quality.find(level); it != _quality.end())
            q *= it->second;
        else if (!above.empty())
            if (auto wild = _quality.find(above + ".*"); wild != _quality.end()) q *= wild->second;
    });
    return q;
}
int KavuExportOptions::getStartFrame(const std::string& path) const {
    return exact(_startFrame, path, 1);
}
// The exporter reads the fallback 0 as the last frame of the timeline.
int KavuExportOptions::getEndFrame(const std::string& path) const {
    return exact(_endFrame, path, 0);
}
bool KavuExportOptions::getFlattenLayers(const std::string& path) const {
    return inherited(_flattenLayers, path);
}
bool KavuExportOptions::getBreakApart(const std::string& path) const {
    return exact(_breakApart, path, false);
}
bool KavuExportOptions::getOptimiseScale(const std::string& path) const {
    return inherited(_optimiseScale, path);
}
bool KavuExportOptions::getOptimiseRotation(const std::string& path) const {
    return inherited(_optimiseRotation, path);
}
int KavuExportOptions::getDepthLimit(const std::string& path) const {
    return inherited(_depthLimit, path);
}
bool KavuExportOptions::getIgnore(const std::string& path) const {
    return exact(_ignore, path, false);
}
bool KavuExportOptions::getTrim(const std::string& path) const {
    return inherited(_trim, path);
}
int KavuExportOptions::getFrameShift(const std::string& path) const {
    return exact(_frameShift, path, 0);
}
bool KavuExportOptions::getAllowAlpha(const std::string& path) const {
    return inherited(_allowAlpha, path);
}
// No root entry is seeded, so a path without an entry of its own has no limit.
std::optional<gw::Point> KavuExportOptions::getMaxSize(const std::string& path) const {
    auto it = _maxSize.find(path);
    if (it == _maxSize.end()) return std::nullopt;
    return it->second;
}
