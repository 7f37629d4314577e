// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/hex_notes.h"

namespace vantrel::cli {
namespace {

bool IsDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool IsLowerDigit(char c) { return c >= 'a' && c <= 'f'; }

}  // namespace

void HexNotes::Feed(std::string_view text) {
  for (const char c : text) {
    // The last character of the text is read as a digit whatever its case, so a lower-case
    // letter counts only once something follows it.
    if (pendingLower_) lowerNextToDigit_ = true;
    const bool digit = IsDigit(c);
    pendingLower_ = IsLowerDigit(c) && IsDigit(last_);
    if (digit && IsLowerDigit(last_)) lowerNextToDigit_ = true;
    oddDigits_ ^= digit;
    last_ = c;
  }
  any_ = any_ || !text.empty();
}

std::vector<std::string> HexNotes::Finish() const {
  std::vector<std::string> notes;
  if (lowerNextToDigit_) {
    notes.emplace_back(
        "lower-case a-f are not read as hexadecimal digits; convert with tr a-f A-F");
  }
  // Pairs are made of consecutive digits, so an odd count ending in a digit leaves it alone.
  if (any_ && IsDigit(last_) && oddDigits_) {
    notes.push_back(std::string("the last digit ") + last_ +
                    " has no second digit to make a pair and was dropped");
  }
  return notes;
}

}  // namespace vantrel::cli
