#pragma once

#include "platform/geom/Geometry.h"

#include <map>
#include <optional>
#include <string>

// How the converter reads its input, per dotted path. Most settings are inherited: a path takes the entry of
// the nearest level above it that has one ("a.*" stands for every direct child of "a"); quality multiplies
// along the way. Start frame, end frame, break apart, ignore, frame shift and maximum size hold for their
// exact path only.
class KavuExportOptions {
public:
    explicit KavuExportOptions(double scale = 1, double quality = 1, int startFrame = 1, int endFrame = 0,
                               bool flattenLayers = false, bool optimiseScale = true, int pngEdge = 4,
                               bool optimiseRotation = false);

    // Multiplies every drawing scale and every layer translation.
    double scale;
    // The transparent border, in pixels, around every drawing.
    int pngEdge;

    void addQuality(const std::string& path, double quality);
    void addStartFrame(const std::string& path, int startFrame);
    void addEndFrame(const std::string& path, int endFrame);
    void addFlattenLayers(const std::string& path);
    void addBreakApart(const std::string& path);
    void addOptimiseScale(const std::string& path, bool value = false);
    void addOptimiseRotation(const std::string& path, bool value = true);
    void addDepthLimit(const std::string& path, int limit);
    void addIgnore(const std::string& path);
    void addTrim(const std::string& path);
    void addFrameShift(const std::string& path, int shift);
    void addAllowAlpha(const std::string& path, bool allow);
    void addMaxSize(const std::string& path, const gw::Point& size);

    double getQuality(const std::string& path) const;
    int getStartFrame(const std::string& path) const;
    int getEndFrame(const std::string& path) const;
    bool getFlattenLayers(const std::string& path) const;
    bool getBreakApart(const std::string& path) const;
    bool getOptimiseScale(const std::string& path) const;
    bool getOptimiseRotation(const std::string& path) const;
    int getDepthLimit(const std::string& path) const;
    bool getIgnore(const std::string& path) const;
    bool getTrim(const std::string& path) const;
    int getFrameShift(const std::string& path) const;
    bool getAllowAlpha(const std::string& path) const;
    std::optional<gw::Point> getMaxSize(const std::string& path) const;

private:
    template <class T> using Table = std::map<std::string, T, std::less<>>;
    template <class T> static T inherited(const Table<T>& table, const std::string& path);
    template <class T> static T exact(const Table<T>& table, const std::string& path, T otherwise);

    Table<double> _quality;
    Table<int> _startFrame;
    Table<int> _endFrame;
    Table<bool> _flattenLayers;
    Table<bool> _breakApart;
    Table<bool> _optimiseScale;
    Table<bool> _optimiseRotation;
    Table<int> _depthLimit;
    Table<bool> _ignore;
    Table<bool> _trim;
    Table<int> _frameShift;
    Table<bool> _allowAlpha;
    Table<gw::Point> _maxSize;
};
