// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Pieces of the solvers' reports.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::cli {

// The first line of a text (UTF-8), at most `width` characters, tabs as blanks, other controls
// shown by their control pictures (C1 controls by U+FFFD); "..." marks a cut.
std::string FirstLine(std::string_view text, std::size_t width);

// A score with one decimal.
std::string ScoreText(double score);

}  // namespace vantrel::cli
