// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// vantrel-cli solve-keyword: the keyword letters of a keyword cipher text.
#pragma once

#include <string_view>
#include <vector>

namespace vantrel::cli {

// The arguments after "solve-keyword"; the exit status.
int SolveKeywordCommand(const std::vector<std::string_view>& args, int in, int out, int err);

}  // namespace vantrel::cli
