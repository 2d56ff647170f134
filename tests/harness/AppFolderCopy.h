#pragma once

#include "harness/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The build's application folder in a fresh temporary folder, as links to the content it made, less the
// asset files whose path below assets/ begins with one of `leftOut` ("amf/screens/title/title.amf" for one
// file, "atf-dsk/screens/title/title" for every texture of that atlas). The game runs on it as on the real
// folder; the caller removes it (the links only, not the content).
inline std::filesystem::path appFolderWithout(const std::vector<std::string>& leftOut) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" / "assets";
    const fs::path to = freshTempFolder("app");
    std::vector<int> matched(leftOut.size(), 0);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), from).generic_string();
        bool skip = false;
        for (size_t i = 0; i < leftOut.size(); ++i)
            if (relative.starts_with(leftOut[i])) skip = true, ++matched[i];
        if (skip) continue;
        const fs::path link = to / "assets" / relative;
        fs::create_directories(link.parent_path());
        fs::create_symlink(entry.path(), link);
    }
    for (size_t i = 0; i < leftOut.size(); ++i)
        if (!matched[i]) ADD_FAILURE() << "no asset file begins with " << leftOut[i];
    return to;
}
