// Scratch folders: mkdtemp under the temporary folder, removed whole afterwards.
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

fs::path MakeScratchFolder(std::string_view tag) {
    std::string pattern =
        (fs::temp_directory_path() / ("traid-" + std::string(tag) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder like " + pattern);
    return fs::canonical(pattern);
}

ScratchFolder::ScratchFolder(std::string_view tag, Entry entry) : path_(MakeScratchFolder(tag)) {
    if (entry == enter) {
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!previous_.empty()) fs::current_path(previous_, ignored);
    // A test may have taken the write permission away to see a program fail.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}
