// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Encipher and Decipher through the keyword alphabet. Both work on the upper-cased text and write
// capitals and blanks only: Encipher writes the cipher letters in groups of five, Decipher maps
// cipher letters back and keeps blanks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ciphers/keyword/keyword_alphabet.h"

namespace vantrel {

// Encipher over a text that arrives in pieces: the count of the unfinished group carries over.
class KeywordEncipherStream {
 public:
  explicit KeywordEncipherStream(const KeywordAlphabet& alphabet);
  void Feed(std::string_view text, std::string& out);

 private:
  unsigned char cipherOf_[256];  // the cipher letter of each code, or 0 for a non-letter
  int lettersInGroup_ = 0;
};

// Decipher keeps no state between pieces; the class gives it the same shape as Encipher.
class KeywordDecipherStream {
 public:
  explicit KeywordDecipherStream(const KeywordAlphabet& alphabet);
  void Feed(std::string_view text, std::string& out) const;

 private:
  unsigned char plainOf_[256];  // the plain letter of each code, a blank for a blank, else 0
};

std::string Encipher(std::string_view text, const KeywordAlphabet& alphabet);
std::string Decipher(std::string_view text, const KeywordAlphabet& alphabet);

// The commands: the alphabet from the keyword text, then the transform. Nothing when the keyword
// text holds fewer than five distinct letters.
std::optional<std::string> Encipher(std::string_view text, std::string_view keywordText);
std::optional<std::string> Decipher(std::string_view text, std::string_view keywordText);

}  // namespace vantrel
