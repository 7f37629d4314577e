// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/breaking/keyword_space.h"

#include "ciphers/keyword/keyword_alphabet.h"

namespace vantrel::breaking {
namespace {

std::array<std::uint8_t, 26> ColumnOrder(std::string_view firstLetters) {
  // With the first letters of the alphabet as keyword, filledAlphabet is the alphabet itself, so
  // the cipher alphabet spells out which filledAlphabet position lands at each plain position.
  const auto alphabet = MakeKeywordAlphabet(firstLetters);
  std::array<std::uint8_t, 26> plainOf{};
  for (std::uint8_t n = 0; n < 26; ++n) plainOf[alphabet->cipherAlphabet[n] - 'A'] = n;
  return plainOf;
}

}  // namespace

const std::array<std::uint8_t, 26>& PlainOfKeyPosition(int length) {
  static const std::array<std::uint8_t, 26> five = ColumnOrder("ABCDE");
  static const std::array<std::uint8_t, 26> six = ColumnOrder("ABCDEF");
  return length == 5 ? five : six;
}

std::array<std::uint8_t, 26> PlainOfCipher(std::string_view keywordLetters) {
  const auto& plainOfPosition = PlainOfKeyPosition(static_cast<int>(keywordLetters.size()));
  std::array<std::uint8_t, 26> plainOf{};
  bool used[26] = {};
  std::size_t position = 0;
  for (char letter : keywordLetters) {
    used[letter - 'A'] = true;
    plainOf[letter - 'A'] = plainOfPosition[position++];
  }
  for (int letter = 0; letter < 26; ++letter) {
    if (!used[letter]) plainOf[letter] = plainOfPosition[position++];
  }
  return plainOf;
}

std::uint64_t KeywordKeyCount(std::string_view prefix) {
  std::uint64_t total = 0;
  for (std::size_t length = 5; length <= 6; ++length) {
    if (prefix.size() > length) continue;
    std::uint64_t count = 1;
    for (std::size_t n = prefix.size(); n < length; ++n) count *= 26 - n;
    total += count;
  }
  return total;
}

std::uint64_t KeywordKeyNumber(std::string_view keywordLetters) {
  std::uint64_t number = 0;
  for (char letter : keywordLetters)
    number = number * 26 + static_cast<std::uint64_t>(letter - 'A');
  return keywordLetters.size() == 5 ? number : (1ull << 40) + number;
}

}  // namespace vantrel::breaking
