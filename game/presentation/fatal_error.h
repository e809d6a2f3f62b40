// Fatal start-up reports in text mode.
#pragma once

#include <string_view>

extern const std::string_view bannerLine;

// Text mode, the banner, "*** ERROR ***", the message, a key wait; exits with exitCode.
[[noreturn]] void FatalError(std::string_view message, int exitCode = 1);
