// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/breaking/word_pass.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "ciphers/breaking/english_words.h"
#include "ciphers/breaking/text_score.h"
#include "ciphers/breaking/word_pairs.h"
#include "ciphers/keyword/keyword_alphabet.h"

namespace vantrel::breaking {

std::uint64_t WordSplitCost(std::string_view capitals) {
  // at[i][n]: the cheapest split of the first i letters whose last piece is the listed word of n
  // letters (n > 0; its number in word[i][n]) or, for n = 0, no listed word (an unknown letter,
  // the end of a word at the start, or nothing yet). Linear: at most kLongestWord words end at
  // each letter, each looked at after at most kLongestWord others.
  constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max() / 2;
  using Row = std::array<std::uint64_t, kLongestWord + 1>;
  Row none;
  none.fill(kNone);
  std::vector<Row> at(capitals.size() + 1, none);
  std::vector<std::array<std::uint32_t, kLongestWord + 1>> word(capitals.size() + 1);
  const auto cheapestAt = [&](std::size_t i) {
    return *std::min_element(at[i].begin(), at[i].end());
  };
  at[0][0] = 0;
  for (std::size_t end = 1; end <= capitals.size(); ++end) {
    at[end][0] = cheapestAt(end - 1) + kUnknownLetterCost;
    if (end < kLongestWord) {
      if (const auto cost = WordEndCost(capitals.substr(0, end)))
        at[end][0] = std::min<std::uint64_t>(at[end][0], *cost);
    }
    for (std::size_t length = 1; length <= std::min(end, kLongestWord); ++length) {
      const auto listed = FindWord(capitals.substr(end - length, length));
      if (!listed) continue;
      word[end][length] = listed->id;
      const std::size_t from = end - length;
      std::uint64_t cheapest = at[from][0] + listed->cost;
      for (std::size_t before = 1; before <= std::min(from, kLongestWord); ++before) {
        if (at[from][before] >= kNone) continue;
        std::uint64_t cost = listed->cost + kUnpairedCost;
        if (const auto pair = PairCost(word[from][before], listed->id))
          cost = std::min<std::uint64_t>(cost, *pair);
        cheapest = std::min(cheapest, at[from][before] + cost);
      }
      at[end][length] = cheapest;
    }
  }
  std::uint64_t whole = cheapestAt(capitals.size());
  for (std::size_t length = 1; length < std::min(capitals.size() + 1, kLongestWord); ++length) {
    if (const auto cost = WordStartCost(capitals.substr(capitals.size() - length))) {
      whole = std::min(whole, cheapestAt(capitals.size() - length) + *cost);
    }
  }
  return whole;
}

void RankByWords(std::string_view cipherText, std::vector<KeywordCandidate>& candidates,
                 std::size_t keep) {
  const std::vector<std::uint8_t> letters = LetterNumbers(cipherText);
  std::string plain(letters.size(), 'A');
  for (KeywordCandidate& candidate : candidates) {
    const auto alphabet = MakeKeywordAlphabet(candidate.letters);
    if (!alphabet) continue;  // every candidate of the search has five or six letters
    char plainOf[26];
    for (int n = 0; n < 26; ++n)
      plainOf[alphabet->cipherAlphabet[n] - 'A'] = static_cast<char>('A' + n);
    for (std::size_t n = 0; n < letters.size(); ++n) plain[n] = plainOf[letters[n]];
    candidate.cost = WordSplitCost(plain) + candidate.cost / 3;
  }
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const KeywordCandidate& a, const KeywordCandidate& b) { return a.cost < b.cost; });
  if (candidates.size() > keep) candidates.resize(keep);
}

KeywordSearch SolveKeywordWithWords(std::string_view cipherText, KeywordSearchOptions options) {
  const std::size_t top = options.search.top;
  options.search.top = std::max(top, kWordPassKeys);
  KeywordSearch found = SolveKeyword(cipherText, options);
  RankByWords(cipherText, found.best, top);
  return found;
}

}  // namespace vantrel::breaking
