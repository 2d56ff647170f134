#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A new, empty folder below the system's temporary folder that no other test or process uses: mkdtemp makes
// the name, so two builds or two checkouts running the same test at once never share it.
inline std::filesystem::path freshTempFolder(const std::string& what) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("gloomwick-" + what + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder for " << what;
    return pattern;
}
