// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The keyword ciphers for any keyword text and input: the alphabet is the grid read by columns,
// its tables are inverse permutations, and Decipher undoes Encipher up to case and grouping.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ciphers/keyword/keyword_alphabet.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"

namespace {

using vantrel::KeywordAlphabet;

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The capital of an ASCII letter, or 0 for anything else: no other code becomes A-Z.
char Capital(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return IsLetter(c) ? c : '\0';
}

std::string DistinctLetters(std::string_view keywordText, std::size_t most) {
  std::string letters;
  for (char c : keywordText) {
    const char capital = Capital(c);
    if (capital && letters.size() < most && letters.find(capital) == std::string::npos) {
      letters += capital;
    }
  }
  return letters;
}

bool IsAlphabetPermutation(std::string letters) {
  std::sort(letters.begin(), letters.end());
  return letters == "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

// Letters in groups of five, each complete group followed by a blank.
std::string Grouped(std::string_view letters) {
  std::string out;
  for (std::size_t n = 0; n < letters.size(); ++n) {
    out += letters[n];
    if (n % 5 == 4) out += ' ';
  }
  return out;
}

void CheckAlphabet(const KeywordAlphabet& a, const std::string& keyword) {
  FUZZ_CHECK(a.letters == keyword);
  FUZZ_CHECK(a.letterCount == static_cast<int>(keyword.size()));
  FUZZ_CHECK(a.columns == a.letterCount);
  FUZZ_CHECK(a.rows == (a.letterCount == 5 ? 6 : 5));
  FUZZ_CHECK(IsAlphabetPermutation(a.filledAlphabet));
  FUZZ_CHECK(IsAlphabetPermutation(a.cipherAlphabet));
  FUZZ_CHECK(a.filledAlphabet.compare(0, keyword.size(), keyword) == 0);
  FUZZ_CHECK(std::is_sorted(a.filledAlphabet.begin() + keyword.size(), a.filledAlphabet.end()));

  std::string byColumns;
  for (int column = 0; column < a.columns; ++column) {
    for (int position = column; position < 26; position += a.columns) {
      byColumns += a.filledAlphabet[position];
    }
  }
  FUZZ_CHECK(a.cipherAlphabet == byColumns);

  for (int n = 0; n < 26; ++n) {
    const char letter = static_cast<char>('A' + n);
    FUZZ_CHECK(a.inKeyword[n] == (keyword.find(letter) != std::string::npos));
    FUZZ_CHECK(a.plainToCipher[n] == a.cipherAlphabet[n]);
    FUZZ_CHECK(IsLetter(a.cipherToPlain[n]));
    FUZZ_CHECK(a.cipherToPlain[a.plainToCipher[n] - 'A'] == letter);
    FUZZ_CHECK(a.plainToCipher[a.cipherToPlain[n] - 'A'] == letter);
  }
}

void CheckCiphers(const KeywordAlphabet& a, const vantrel::fuzz::ChunkedText& input) {
  std::string letters;
  std::string cipherLetters;
  std::string decipheredRaw;  // Decipher of the raw input: letters mapped back, blanks kept
  for (char c : input.text) {
    if (const char capital = Capital(c)) {
      letters += capital;
      cipherLetters += a.plainToCipher[capital - 'A'];
      decipheredRaw += a.cipherToPlain[capital - 'A'];
    } else if (c == ' ') {
      decipheredRaw += ' ';
    }
  }

  const std::string enciphered = vantrel::Encipher(input.text, a);
  FUZZ_CHECK(enciphered == Grouped(cipherLetters));
  FUZZ_CHECK(vantrel::Decipher(enciphered, a) == Grouped(letters));
  FUZZ_CHECK(vantrel::Decipher(input.text, a) == decipheredRaw);

  std::string streamed;
  vantrel::KeywordEncipherStream stream(a);
  for (std::string_view piece : input.pieces) stream.Feed(piece, streamed);
  FUZZ_CHECK(streamed == enciphered);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::fuzz::FuzzInput in(data, size);
  const std::string_view keywordText = in.Take(in.TakeByte());
  const auto input = vantrel::fuzz::SplitChunked(in.Rest());

  const std::string keyword = DistinctLetters(keywordText, KeywordAlphabet::kMaxLetters);
  const auto alphabet = vantrel::MakeKeywordAlphabet(keywordText);
  FUZZ_CHECK(alphabet.has_value() == (keyword.size() >= KeywordAlphabet::kMinLetters));
  if (!alphabet) {
    FUZZ_CHECK(!vantrel::Encipher(input.text, keywordText));
    FUZZ_CHECK(!vantrel::Decipher(input.text, keywordText));
    return 0;
  }
  CheckAlphabet(*alphabet, keyword);
  CheckCiphers(*alphabet, input);
  FUZZ_CHECK(vantrel::Encipher(input.text, keywordText) ==
             vantrel::Encipher(input.text, *alphabet));
  return 0;
}
