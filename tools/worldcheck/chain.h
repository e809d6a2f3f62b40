// The puzzle chain as steps of world flags, with what each step must make reachable and which
// gate must still hold before it; the world check runs the explorer over every step.
#pragma once

#include <string>
#include <vector>

#include "tools/worldcheck/explorer.h"

namespace explore {

struct CheckResult {
    std::vector<std::string> report;   // one short block per step
    std::vector<std::string> failures; // empty when the world is sound
};

CheckResult RunWorldCheck(bool trapCheck);

} // namespace explore
