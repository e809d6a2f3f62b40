// A fresh folder that is the current directory for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Gives each test an empty folder of its own as the current directory, so relative file names in
// the tests and in the code under test meet there. A derived class that overrides SetUp has to
// call this one first.
class InTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "frontend-XXXXXX").string();
        // The call writes the final name over the X's in the string, so the path is taken from it
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // Goes back first, so that the process is not left in a deleted folder.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    static void WriteFile(const std::string& name, std::string_view bytes) {
        std::ofstream out(name, std::ios::binary);
        // Writes by length, so zero bytes in the data are kept.
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadFile(const std::string& name) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
};
