// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/breaking/word_pass.h"

#include <algorithm>
#include <string>

#include "ciphers/breaking/english_words.h"
#include "ciphers/breaking/text_score.h"
#include "ciphers/keyword/keyword_alphabet.h"

namespace vantrel::breaking {

std::uint64_t WordSplitCost(std::string_view capitals) {
  // best[i]: the cheapest split of the first i letters. Linear: at most kLongestWord words end at
  // each letter.
  std::vector<std::uint64_t> best(capitals.size() + 1, 0);
  for (std::size_t end = 1; end <= capitals.size(); ++end) {
    std::uint64_t cheapest = best[end - 1] + kUnknownLetterCost;
    for (std::size_t length = 1; length <= std::min(end, kLongestWord); ++length) {
      if (const auto cost = WordCost(capitals.substr(end - length, length))) {
        cheapest = std::min(cheapest, best[end - length] + *cost);
      }
    }
    if (end < kLongestWord) {
      if (const auto cost = WordEndCost(capitals.substr(0, end)))
        cheapest = std::min<std::uint64_t>(cheapest, *cost);
    }
    best[end] = cheapest;
  }
  std::uint64_t whole = best.back();
  for (std::size_t length = 1; length < std::min(capitals.size() + 1, kLongestWord); ++length) {
    if (const auto cost = WordStartCost(capitals.substr(capitals.size() - length))) {
      whole = std::min(whole, best[capitals.size() - length] + *cost);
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
    candidate.cost = WordSplitCost(plain) + candidate.cost / 2;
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
