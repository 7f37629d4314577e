// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/solve_report.h"

#include <cstdio>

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
    line += c == '\t' ? ' ' : c;
  }
  return line;
}

std::string ScoreText(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", score);
  return text;
}

}  // namespace vantrel::cli
