#include "ciphers/keyword/keyword_cipher.h"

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
  const std::size_t start = out.size();
  out.resize(start + text.size() + text.size() / 5 + 1);
  char* dst = out.data() + start;
  int group = lettersInGroup_;
  for (char raw : text) {
    const unsigned char cipher = cipherOf_[static_cast<unsigned char>(raw)];
    if (cipher == 0) continue;
    *dst++ = static_cast<char>(cipher);
    if (++group == 5) {
      *dst++ = ' ';
      group = 0;
    }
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
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* dst = out.data() + start;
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
  const auto alphabet = Setup(keywordText);
  if (!alphabet) return std::nullopt;
  return Encipher(text, *alphabet);
}

std::optional<std::string> Decipher(std::string_view text, std::string_view keywordText) {
  const auto alphabet = Setup(keywordText);
  if (!alphabet) return std::nullopt;
  return Decipher(text, *alphabet);
}

}  // namespace vantrel
