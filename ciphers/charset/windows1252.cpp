// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/charset/windows1252.h"

#include <unordered_set>

#include "ciphers/charset/map_codes.h"
#include "ciphers/charset/utf8.h"
#include "ciphers/charset/utf8_stream.h"

namespace vantrel::charset {
namespace {

// 0x80-0x9F, where windows-1252 leaves Latin-1. The five codes the set leaves undefined map to the
// C1 controls of the same number, as WHATWG has it, so that every code still round-trips.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct OutsideList {
  std::vector<char32_t>& list;
  std::unordered_set<char32_t> seen;
  void Add(char32_t c) {
    if (seen.insert(c).second) list.push_back(c);
  }
};

}  // namespace

char32_t CharOf(unsigned char code) {
  return code >= 0x80 && code <= 0x9F ? kHigh[code - 0x80] : code;
}

std::optional<unsigned char> CodeOf(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  for (unsigned n = 0; n < 32; ++n) {
    if (kHigh[n] == character) return static_cast<unsigned char>(0x80 + n);
  }
  return std::nullopt;
}

unsigned char UpperCase(unsigned char code) {
  if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
    return code - 0x20;
  }
  switch (code) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
      return code - 0x10;
    case 0xFF:
      return 0x9F;
    default:
      return code;
  }
}

std::string UpperCase(std::string_view codes) {
  static const struct Table {
    unsigned char upper[256];
    Table() {
      for (unsigned code = 0; code < 256; ++code) upper[code] = UpperCase(code);
    }
  } table;
  std::string out(codes.size(), '\0');
  MapCodes(table.upper, codes.data(), codes.size(), out.data());
  return out;
}

Encoded FromUtf16(std::u16string_view text) {
  Encoded result;
  result.codes.reserve(text.size());
  OutsideList outside{result.outside, {}};
  for (std::size_t n = 0; n < text.size(); ++n) {
    char32_t c = text[n];
    if (c >= 0xD800 && c <= 0xDBFF && n + 1 < text.size() && text[n + 1] >= 0xDC00 &&
        text[n + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++n] - 0xDC00);
    }
    if (auto code = CodeOf(c)) {
      result.codes += static_cast<char>(*code);
    } else {
      result.codes += kReplacement;
      outside.Add(c);
    }
  }
  return result;
}

std::u16string ToUtf16(std::string_view codes) {
  std::u16string out(codes.size(), u'\0');
  for (std::size_t n = 0; n < codes.size(); ++n) {
    out[n] = static_cast<char16_t>(CharOf(static_cast<unsigned char>(codes[n])));
  }
  return out;
}

std::u16string MapUtf16(std::u16string_view text, const unsigned char (&table)[256]) {
  // What each unit below U+0100 becomes, worked out once: nearly every unit of most texts.
  char16_t low[256];
  for (char16_t unit = 0; unit < 256; ++unit) {
    const auto code = CodeOf(unit);
    low[unit] = code ? static_cast<char16_t>(CharOf(table[*code])) : unit;
  }
  std::u16string out(text.size(), u'\0');
  for (std::size_t n = 0; n < text.size(); ++n) {
    const char16_t unit = text[n];
    if (unit < 256) {
      out[n] = low[unit];
    } else if (auto code = CodeOf(unit); code && !IsSurrogate(unit)) {
      out[n] = static_cast<char16_t>(CharOf(table[*code]));
    } else {
      out[n] = unit;  // surrogates have no code, so a pair is passed through as it stands
    }
  }
  return out;
}

std::optional<Encoded> FromUtf8(std::string_view text) {
  Encoded result;
  Utf8Decoder decoder;
  if (decoder.Feed(text, result.codes, &result.outside) != Utf8Status::kOk ||
      decoder.Finish() != Utf8Status::kOk) {
    return std::nullopt;
  }
  return result;
}

std::string ToUtf8(std::string_view codes) {
  std::string out;
  ToUtf8(codes, out);
  return out;
}

}  // namespace vantrel::charset
