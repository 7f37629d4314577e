// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// vantrel-cli solve-keyword: the keyword letters of a keyword cipher text.
#pragma once

#include <string_view>

#include "cli/options.h"
#include "cli/solve_command.h"

namespace vantrel::cli {

Solved SolveKeyword(const Options& options, std::string_view cipherText, int err);

}  // namespace vantrel::cli
