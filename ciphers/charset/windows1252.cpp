#include "ciphers/charset/windows1252.h"

#include <unordered_set>

namespace vantrel::charset {
namespace {

// 0x80-0x9F, where windows-1252 leaves Latin-1. The five codes the set leaves undefined map to the
// C1 controls of the same number, as WHATWG has it, so that every code still round-trips.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

struct OutsideList {
  std::vector<char32_t>& list;
  std::unordered_set<char32_t> seen;
  void Add(char32_t c) {
    if (seen.insert(c).second) list.push_back(c);
  }
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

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
  std::string out(codes.size(), '\0');
  for (std::size_t n = 0; n < codes.size(); ++n) {
    out[n] = static_cast<char>(UpperCase(static_cast<unsigned char>(codes[n])));
  }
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
  std::u16string out(text);
  for (char16_t& unit : out) {
    // Surrogates have no code, so a pair is passed through as it stands.
    if (auto code = CodeOf(unit); code && !IsSurrogate(unit)) {
      unit = static_cast<char16_t>(CharOf(table[*code]));
    }
  }
  return out;
}

std::optional<Encoded> FromUtf8(std::string_view text) {
  Encoded result;
  result.codes.reserve(text.size());
  OutsideList outside{result.outside, {}};
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    char32_t c = *p;
    int extra = 0;
    char32_t least = 0;
    if (c < 0x80) {
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, c &= 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, c &= 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, c &= 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (end - p <= extra) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      if ((p[k] & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (p[k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (c < least || IsSurrogate(c) || c > 0x10FFFF) return std::nullopt;
    p += extra + 1;
    if (auto code = CodeOf(c)) {
      result.codes += static_cast<char>(*code);
    } else {
      result.codes += kReplacement;
      outside.Add(c);
    }
  }
  return result;
}

std::string ToUtf8(std::string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char code : codes) AppendUtf8(out, CharOf(static_cast<unsigned char>(code)));
  return out;
}

}  // namespace vantrel::charset
