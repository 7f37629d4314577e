// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/keyword/keyword_cipher.h"

#include "ciphers/large_buffer.h"

#include <algorithm>
#include <cstring>

#include "ciphers/charset/windows1252.h"

namespace vantrel {
namespace {

// The letter number (0 for A) of a code once upper-cased, or -1 when it is no letter A-Z.
int LetterNumber(unsigned code) {
  const unsigned char upper = charset::UpperCase(static_cast<unsigned char>(code));
  return upper >= 'A' && upper <= 'Z' ? upper - 'A' : -1;
}

}  // namespace

KeywordEncipherStream::KeywordEncipherStream(const KeywordAlphabet& alphabet) {
  for (unsigned code = 0; code < 256; ++code) {
    const int n = LetterNumber(code);
    cipherOf_[code] = n < 0 ? 0 : static_cast<unsigned char>(alphabet.plainToCipher[n]);
  }
}

void KeywordEncipherStream::Feed(std::string_view text, std::string& out) {
  // A blank per five letters, and room for the eight-byte moves below.
  char* dst = GrowBy(out, text.size() + text.size() / 5 + 8);
  int group = lettersInGroup_;
  // Two passes per block. Letters and other characters alternate unpredictably in ordinary text,
  // so the letters are first gathered without branches; then they are cut into groups.
  constexpr std::size_t kBlock = 4096;
  char letters[kBlock + 8];  // the eight-byte moves read up to three bytes past the letters
  for (std::size_t n = 0; n < text.size(); n += kBlock) {
    const std::size_t size = std::min(kBlock, text.size() - n);
    char* end = letters;
    for (std::size_t k = 0; k < size; ++k) {
      const unsigned char cipher = cipherOf_[static_cast<unsigned char>(text[n + k])];
      *end = static_cast<char>(cipher);
      end += cipher != 0;
    }
    const char* q = letters;
    while (group != 0 && q < end) {  // the group an earlier block left open
      *dst++ = *q++;
      if (++group == 5) {
        *dst++ = ' ';
        group = 0;
      }
    }
    for (; end - q >= 5; q += 5, dst += 6) {  // whole groups: five letters and the blank
      std::memcpy(dst, q, 8);
      dst[5] = ' ';
    }
    for (; q < end; ++group) *dst++ = *q++;  // an open group, for the next block
  }
  lettersInGroup_ = group;
  out.resize(dst - out.data());
}

KeywordDecipherStream::KeywordDecipherStream(const KeywordAlphabet& alphabet) {
  for (unsigned code = 0; code < 256; ++code) {
    const int n = LetterNumber(code);
    plainOf_[code] = n < 0 ? 0 : static_cast<unsigned char>(alphabet.cipherToPlain[n]);
  }
  plainOf_[static_cast<unsigned char>(' ')] = ' ';
}

void KeywordDecipherStream::Feed(std::string_view text, std::string& out) const {
  char* dst = GrowBy(out, text.size());
  for (char raw : text) {
    const unsigned char plain = plainOf_[static_cast<unsigned char>(raw)];
    *dst = static_cast<char>(plain);
    dst += plain != 0;
  }
  out.resize(dst - out.data());
}

std::string Encipher(std::string_view text, const KeywordAlphabet& alphabet) {
  std::string out;
  KeywordEncipherStream(alphabet).Feed(text, out);
  return out;
}

std::string Decipher(std::string_view text, const KeywordAlphabet& alphabet) {
  std::string out;
  KeywordDecipherStream(alphabet).Feed(text, out);
  return out;
}

std::optional<std::string> Encipher(std::string_view text, std::string_view keywordText) {
  const auto alphabet = MakeKeywordAlphabet(keywordText);
  if (!alphabet) return std::nullopt;
  return Encipher(text, *alphabet);
}

std::optional<std::string> Decipher(std::string_view text, std::string_view keywordText) {
  const auto alphabet = MakeKeywordAlphabet(keywordText);
  if (!alphabet) return std::nullopt;
  return Decipher(text, *alphabet);
}

}  // namespace vantrel
