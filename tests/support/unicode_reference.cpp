// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/support/unicode_reference.h"

namespace vantrel::testing {
namespace {

// One row of the table of well-formed sequences: the lead bytes it covers, the length of the
// sequence and the range of its second byte; any further bytes are 80-BF.
struct Form {
  unsigned char leadLow, leadHigh;
  int length;
  unsigned char secondLow, secondHigh;
};

constexpr Form kForms[] = {
    {0x00, 0x7F, 1, 0x00, 0x00}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

const Form* FormOf(unsigned char lead) {
  for (const Form& form : kForms) {
    if (lead >= form.leadLow && lead <= form.leadHigh) return &form;
  }
  return nullptr;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

}  // namespace

ReferenceUtf8 ReferenceDecodeUtf8(std::string_view bytes) {
  ReferenceUtf8 result;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const Form* form = FormOf(lead);
    if (!form || bytes.size() - at < static_cast<std::size_t>(form->length)) {
      result.badAt = at;
      return result;
    }
    if (form->length == 1) {
      result.chars.push_back(lead);
      result.offsets.push_back(at++);
      continue;
    }
    // The lead keeps 7 - length bits; each further byte brings 6.
    char32_t c = lead & (0x7F >> form->length);
    for (int k = 1; k < form->length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[at + k]);
      const bool fits =
          k == 1 ? InRange(next, form->secondLow, form->secondHigh) : InRange(next, 0x80, 0xBF);
      if (!fits) {
        result.badAt = at;
        return result;
      }
      c = c * 64 + (next - 0x80);
    }
    result.chars.push_back(c);
    result.offsets.push_back(at);
    at += form->length;
  }
  return result;
}

std::string ReferenceEncodeUtf8(const std::vector<char32_t>& chars) {
  std::string out;
  for (char32_t c : chars) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr unsigned char kLeadMarks[5] = {0, 0, 0xC0, 0xE0, 0xF0};
    std::string sequence(length, '\0');
    for (int k = length - 1; k > 0; --k, c /= 64) sequence[k] = static_cast<char>(0x80 + c % 64);
    sequence[0] = static_cast<char>(kLeadMarks[length] + c);
    out += sequence;
  }
  return out;
}

std::vector<char32_t> ReferenceDecodeUtf16(std::u16string_view units) {
  std::vector<char32_t> chars;
  for (std::size_t n = 0; n < units.size(); ++n) {
    const char16_t unit = units[n];
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    if (high && n + 1 < units.size() && units[n + 1] >= 0xDC00 && units[n + 1] < 0xE000) {
      chars.push_back(0x10000 + (unit - 0xD800) * 0x400 + (units[n + 1] - 0xDC00));
      ++n;
    } else {
      chars.push_back(unit);
    }
  }
  return chars;
}

}  // namespace vantrel::testing
