// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Where the keyword text comes from: -k, the first line of --keyword-file, or VANTREL_KEYWORD.
#pragma once

#include <string>
#include <variant>

#include "cli/failure.h"
#include "cli/options.h"

namespace vantrel::cli {

inline constexpr const char* kKeywordVariable = "VANTREL_KEYWORD";

// The keyword text as character codes, ready for the cipher core: decoded from UTF-8, or taken
// byte for byte with --raw. `environment` is the value of VANTREL_KEYWORD, or null.
std::variant<std::string, Failure> KeywordCodes(const Options& options, const char* environment);

}  // namespace vantrel::cli
