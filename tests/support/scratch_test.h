// A test that runs in a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

// The scratch folder is the current folder for the length of the test.
class InScratchFolder : public ::testing::Test {
  protected:
    ScratchFolder scratch{"test", ScratchFolder::enter};
    std::filesystem::path folder = scratch.Path();
};
