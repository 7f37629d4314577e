// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Builds the English statistics table the solvers score with, from a corpus of plain text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::tools {

// The table's bytes: first the cost of every letter quadgram AAAA..ZZZZ (26^4 bytes, counted over
// the corpus's letters with everything else passed over, as a cipher text has them), then the cost
// of every byte following every byte (256 x 256, previous byte major; the text is taken to start
// after a line break). A cost is -log2 of the probability in eighths of a bit, at most 255.
std::string BuildStatisticsTable(std::string_view corpus);

// The word list: every run of letters (upper-cased) of at most kLongestWord letters that the
// corpus holds at least kFewestUses times, one a line in byte order as "WORD COST", the cost
// -log2 of its share of all runs, in eighths of a bit.
inline constexpr std::size_t kLongestWord = 20;
inline constexpr std::size_t kFewestUses = 5;
std::string BuildWordList(std::string_view corpus);

}  // namespace vantrel::tools
