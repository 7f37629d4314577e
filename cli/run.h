// The whole program but for the process: options in, exit status out.
#pragma once

#include "cli/options.h"

namespace vantrel::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitKeywordTooShort = 2;
inline constexpr int kExitBadHex = 3;

// Reads `in`, writes the output to `out` and every message to `err`. `environment` is the value of
// VANTREL_KEYWORD, or null.
int Run(const Options& options, int in, int out, int err, const char* environment);

// One line to `err`.
void Report(int err, std::string_view line);

}  // namespace vantrel::cli
