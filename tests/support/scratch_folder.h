// Scratch folders for tests: fresh, empty, under the system's temporary folder, and gone with
// all they hold when the test is done.
#pragma once

#include <filesystem>
#include <string_view>

// Makes a fresh folder "traid-<tag>-XXXXXX" and returns its canonical path; throws a
// std::runtime_error when it cannot. Nothing removes it: for folders that last the process.
std::filesystem::path MakeScratchFolder(std::string_view tag);

// A scratch folder for a scope: made by the constructor, removed with everything in it by the
// destructor. With enter it is the current folder meanwhile and the previous one comes back.
class ScratchFolder {
  public:
    enum Entry { stayOutside, enter };
    ScratchFolder(std::string_view tag, Entry entry);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ScratchFolder(ScratchFolder&&) = delete;
    ScratchFolder& operator=(ScratchFolder&&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_, previous_;
};
