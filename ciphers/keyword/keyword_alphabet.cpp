// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/keyword/keyword_alphabet.h"

#include "ciphers/charset/windows1252.h"

namespace vantrel {
namespace {

constexpr bool IsLetter(unsigned char code) { return code >= 'A' && code <= 'Z'; }

}  // namespace

std::optional<KeywordAlphabet> MakeKeywordAlphabet(std::string_view keywordText) {
  KeywordAlphabet a;
  for (char raw : keywordText) {
    const unsigned char c = charset::UpperCase(static_cast<unsigned char>(raw));
    if (IsLetter(c) && !a.inKeyword[c - 'A'] && a.letterCount < KeywordAlphabet::kMaxLetters) {
      ++a.letterCount;
      a.inKeyword[c - 'A'] = true;
      a.letters += static_cast<char>(c);
    }
  }
  if (a.letterCount < KeywordAlphabet::kMinLetters) return std::nullopt;

  a.filledAlphabet = a.letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!a.inKeyword[letter - 'A']) a.filledAlphabet += letter;
  }

  // 5 columns need 6 rows and 6 columns 5: the fewest rows that hold 26 letters.
  a.columns = a.letterCount;
  a.rows = (26 + a.columns - 1) / a.columns;
  for (int row = 0; row < a.rows; ++row) {
    for (int column = 0; column < a.columns; ++column) {
      const int position = column + a.columns * row;
      if (position < 26) a.grid[row][column] = a.filledAlphabet[position];
    }
  }
  for (int column = 0; column < a.columns; ++column) {
    for (int row = 0; row < a.rows; ++row) {
      if (a.grid[row][column] != '\0') a.cipherAlphabet += a.grid[row][column];
    }
  }

  for (int n = 0; n < 26; ++n) {
    const char cipher = a.cipherAlphabet[n];
    a.plainToCipher[n] = cipher;
    a.cipherToPlain[cipher - 'A'] = static_cast<char>('A' + n);
  }
  return a;
}

}  // namespace vantrel
