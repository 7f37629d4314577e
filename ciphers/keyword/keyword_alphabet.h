// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The keyword alphabet: the keyword letters written row by row into a grid, followed by the rest
// of the alphabet, and read out column by column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

struct KeywordAlphabet {
  static constexpr int kMaxLetters = 6;
  static constexpr int kMinLetters = 5;

  std::string letters;         // the first five or six distinct letters, in order of appearance
  std::string filledAlphabet;  // letters, then the other letters from A to Z
  std::string cipherAlphabet;  // the grid read column by column
  // grid[row][column], both from 0; a cell holds a letter, or '\0' where none was written.
  std::array<std::array<char, kMaxLetters>, kMaxLetters> grid{};
  // The tables below are indexed by letter number from 0 (A is 0, Z is 25).
  std::array<bool, 26> inKeyword{};
  std::array<char, 26> plainToCipher{};
  std::array<char, 26> cipherToPlain{};
  int letterCount = 0;  // 5 or 6
  int columns = 0;
  int rows = 0;
};

// Builds the alphabet from a keyword text (character codes). Nothing when the upper-cased text
// holds fewer than five distinct letters A-Z.
std::optional<KeywordAlphabet> MakeKeywordAlphabet(std::string_view keywordText);

}  // namespace vantrel
