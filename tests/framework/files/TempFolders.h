/*
 * Gives each test its own pair of folders under the system's temporary directory and points
 * gw::Files at them until the test ends.
 */
#pragma once

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A fresh application folder and storage folder per test.
class TempFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id, suite name and test name together keep tests that run at the same time in
        // different processes apart.
        root = std::filesystem::temp_directory_path() /
               ("gw-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        app = root / "app";
        storage = root / "storage";
        std::filesystem::create_directories(app);
        std::filesystem::create_directories(storage);
        gw::Files::setAppDir(app);
        gw::Files::setStorageDir(storage);
    }
    void TearDown() override {
        gw::Files::setAppDir({});
        gw::Files::setStorageDir({});
        std::filesystem::remove_all(root);
    }

    static void put(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the semicolon, so the file is complete when put
        // returns.
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string contentOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as an empty string, just like an empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root, app, storage;
};
