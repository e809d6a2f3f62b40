// The presentation tests' main: a headless device for every test.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TRAID_VIDEO", "headless", 1);
    PlatformStart(argc, argv);
    InitGraph();
    return RUN_ALL_TESTS();
}
