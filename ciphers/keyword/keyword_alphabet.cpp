#include "ciphers/keyword/keyword_alphabet.h"

#include "ciphers/charset/windows1252.h"

namespace vantrel {
namespace {

constexpr bool IsLetter(unsigned char code) { return code >= 'A' && code <= 'Z'; }

}  // namespace

std::optional<KeywordAlphabet> Setup(std::string_view keywordText) {
  KeywordAlphabet a;
  for (char raw : keywordText) {
    const unsigned char c = charset::UpperCase(static_cast<unsigned char>(raw));
    if (IsLetter(c) && !a.letterUsed[c - 'A'] && a.letterCount < KeywordAlphabet::kMaxLetters) {
      ++a.letterCount;
      a.letterUsed[c - 'A'] = true;
      a.Keyword += static_cast<char>(c);
    }
  }
  if (a.letterCount < KeywordAlphabet::kMinLetters) return std::nullopt;

  a.keyAlpha = a.Keyword;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!a.letterUsed[letter - 'A']) a.keyAlpha += letter;
  }

  // 5 columns need 6 rows and 6 columns 5: the fewest rows that hold 26 letters.
  a.actualColumns = a.letterCount;
  a.actualRows = (26 + a.actualColumns - 1) / a.actualColumns;
  for (int row = 0; row < a.actualRows; ++row) {
    for (int column = 0; column < a.actualColumns; ++column) {
      const int position = column + a.actualColumns * row;
      if (position < 26) a.grid[row][column] = a.keyAlpha[position];
    }
  }
  for (int column = 0; column < a.actualColumns; ++column) {
    for (int row = 0; row < a.actualRows; ++row) {
      if (a.grid[row][column] != '\0') a.cipherAlpha += a.grid[row][column];
    }
  }

  for (int n = 0; n < 26; ++n) {
    const char cipher = a.cipherAlpha[n];
    a.plainToCipher[n] = cipher;
    a.cipherToPlain[cipher - 'A'] = static_cast<char>('A' + n);
  }
  return a;
}

}  // namespace vantrel
