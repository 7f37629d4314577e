// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The whole program but for the process: options in, exit status out.
#pragma once

#include "cli/options.h"

namespace vantrel::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitKeywordTooShort = 2;
inline constexpr int kExitBadHex = 3;
// A search stopped by Ctrl+C, after the best keys so far are written.
inline constexpr int kExitInterrupted = 130;

// The process's standard descriptors, and whether the output one is a terminal.
struct Streams {
  int in;
  int out;
  int err;
  bool outIsTerminal = false;
};

// Reads the inputs, writes the output and every message to `streams.err`. `environment` is the
// value of VANTREL_KEYWORD, or null.
int Run(const Options& options, const Streams& streams, const char* environment);

}  // namespace vantrel::cli
