// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/support/unicode.h"

#include <cstdlib>

#include "tests/support/unicode_reference.h"

namespace vantrel::testing {

std::u16string Utf8ToUtf16(std::string_view text) {
  const ReferenceUtf8 read = ReferenceDecodeUtf8(text);
  if (read.badAt) std::abort();  // a test's own mistake: its text was meant to be UTF-8
  std::u16string out;
  for (const char32_t c : read.chars) {
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  return ReferenceEncodeUtf8(ReferenceDecodeUtf16(text));
}

std::string RandomUtf8(std::mt19937& rng, std::size_t characters) {
  static const char16_t kSome[] = {u'a', u'Z', u' ', u'\n', u'é', u'ß', u'ÿ',     u'\u0081',
                                   u'€', u'Š', u'œ', u'Ÿ',  u'Ω', u'✓', u'\u0100'};
  std::u16string text;
  std::uniform_int_distribution<int> pick(0, 99);
  for (std::size_t n = 0; n < characters; ++n) {
    const int p = pick(rng);
    if (p < 60) {
      text += static_cast<char16_t>(std::uniform_int_distribution<int>(0, 127)(rng));
    } else if (p < 95) {
      text += kSome[std::uniform_int_distribution<std::size_t>(0, std::size(kSome) - 1)(rng)];
    } else {
      text += u"\U0001F600";
    }
  }
  return Utf16ToUtf8(text);
}

std::string RandomBytes(std::mt19937& rng, std::size_t size) {
  std::string bytes(size, '\0');
  std::uniform_int_distribution<int> byte(0, 255);
  for (char& b : bytes) b = static_cast<char>(byte(rng));
  return bytes;
}

std::string RandomHexish(std::mt19937& rng, std::size_t size) {
  static constexpr std::string_view kChars = "0123456789ABCDEF0123456789ABCDEFabcdef   &H-\nxZ";
  std::string text(size, ' ');
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  for (char& c : text) c = kChars[pick(rng)];
  return text;
}

std::vector<std::string_view> Chop(std::string_view text, std::mt19937& rng, std::size_t longest) {
  std::vector<std::string_view> pieces;
  std::uniform_int_distribution<std::size_t> length(0, longest);
  while (!text.empty()) {
    const std::size_t n = std::min(length(rng), text.size());
    pieces.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return pieces;
}

std::uint32_t BaseSeed() {
  const char* seed = std::getenv("VANTREL_TEST_SEED");
  return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20240611u;
}

}  // namespace vantrel::testing
