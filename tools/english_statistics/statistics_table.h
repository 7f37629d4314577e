// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Builds the English statistics table the solvers score with, from a corpus of plain text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ciphers/breaking/packed_tables.h"

namespace vantrel::tools {

// The table's costs: first the cost of every letter quadgram AAAA..ZZZZ (26^4 costs, counted over
// the corpus's letters with everything else passed over, as a cipher text has them), then the cost
// of every byte following every byte (256 x 256, previous byte major; the text is taken to start
// after a line break). A cost is -log2 of the probability in eighths of a bit, at most 255.
std::vector<std::uint8_t> StatisticsCosts(std::string_view corpus);
// The table's bytes: the two parts each packed by breaking::PackCosts.
std::string BuildStatisticsTable(std::string_view corpus);

// The word list: every run of letters (upper-cased) of at most kLongestWord letters that the
// corpus holds at least kFewestUses times, in byte order, each with its cost, -log2 of its share
// of all runs in eighths of a bit. BuildWordList packs it with breaking::PackWordList.
inline constexpr std::size_t kLongestWord = 20;
inline constexpr std::size_t kFewestUses = 5;
std::vector<breaking::CostedWord> CostedWords(std::string_view corpus);
std::string BuildWordList(std::string_view corpus);

// The word pairs: the kMostPairs commonest pairs of neighbouring runs that are both words of the
// list (equal counts in the words' order), by the words' places in the list, each with the cost
// of the second after the first: -log2 of the share of the first word's uses followed by a listed
// word that are followed by the second. BuildWordPairs packs them with breaking::PackWordPairs.
inline constexpr std::size_t kMostPairs = 24000;
std::vector<breaking::NumberedPair> CommonestPairs(std::string_view corpus);
std::string BuildWordPairs(std::string_view corpus);

}  // namespace vantrel::tools
