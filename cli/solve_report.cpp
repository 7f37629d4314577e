// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/solve_report.h"

#include <cstdio>

#include "ciphers/charset/utf8.h"

namespace vantrel::cli {

std::string FirstLine(std::string_view text, std::size_t width) {
  std::string line;
  std::size_t characters = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    const char c = text[n];
    if (c == '\n' || c == '\r') break;
    // A UTF-8 character begins at any byte that is not a continuation byte.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > width) {
      return line + "...";
    }
    const auto code = static_cast<unsigned char>(c);
    if (c == '\t') {
      line += ' ';
    } else if (code < 0x20 || code == 0x7F) {
      // A wrong key's plain text is noise: its controls must not reach the terminal as such.
      charset::AppendUtf8(code == 0x7F ? char32_t{0x2421} : char32_t{0x2400} + code, line);
    } else if (code == 0xC2 && n + 1 < text.size() &&
               (static_cast<unsigned char>(text[n + 1]) & 0xE0) == 0x80) {
      charset::AppendUtf8(U'\uFFFD', line);  // a C1 control, U+0080 to U+009F
      ++n;
    } else {
      line += c;
    }
  }
  return line;
}

std::string ScoreText(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", score);
  return text;
}

}  // namespace vantrel::cli
