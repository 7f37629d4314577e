// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/hex_notes.h"

namespace vantrel::cli {
namespace {

// Branch-free tests, so the loops over a piece vectorize: the notes cost little beside the
// decoding itself. Class bits: 1 for a digit, 2 for a lower-case a-f.
unsigned ClassOf(unsigned char c) {
  const unsigned digit =
      (static_cast<unsigned char>(c - '0') < 10u) | (static_cast<unsigned char>(c - 'A') < 6u);
  const unsigned lower = static_cast<unsigned char>(c - 'a') < 6u;
  return digit | (lower << 1);
}
bool IsDigit(unsigned char c) { return ClassOf(c) == 1; }
bool IsLowerDigit(unsigned char c) { return ClassOf(c) == 2; }

}  // namespace

void HexNotes::Feed(std::string_view text) {
  if (text.empty()) return;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  // Only the parity of the count matters, so an 8-bit count that wraps will do (and vectorizes
  // widest).
  unsigned char digits = 0;
  unsigned char classes = 0;  // bit 2 set: the piece holds a lower-case a-f
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(ClassOf(p[i]));
    digits += c & 1u;
    classes |= c;
  }
  oddDigits_ ^= (digits & 1u) != 0;

  // The last character of the text is read as a digit whatever its case, so a lower-case letter
  // after a digit counts only once something follows it: pendingLower_ holds that case.
  if (pendingLower_) lowerNextToDigit_ = true;
  if (!lowerNextToDigit_) {
    unsigned char both = 0;  // 3 somewhere: a digit and a lower-case letter side by side
    if (classes & 2u) {      // text as rc4-encipher writes it never gets here
      for (std::size_t i = 1; i + 1 < n; ++i) both |= (ClassOf(p[i - 1]) | ClassOf(p[i])) == 3u;
    }
    bool mixed = both != 0;
    // The pair that ends the piece, and the one across from the previous piece.
    auto edge = [&](unsigned char a, unsigned char b, bool last) {
      if (IsLowerDigit(a) && IsDigit(b)) mixed = true;
      if (IsDigit(a) && IsLowerDigit(b)) (last ? pendingLower_ : mixed) = true;
    };
    pendingLower_ = false;
    if (any_) edge(static_cast<unsigned char>(last_), p[0], n == 1);
    if (n >= 2) edge(p[n - 2], p[n - 1], true);
    lowerNextToDigit_ = mixed;
  }
  last_ = text.back();
  any_ = true;
}

std::vector<std::string> HexNotes::Finish() const {
  std::vector<std::string> notes;
  if (lowerNextToDigit_) {
    notes.emplace_back(
        "lower-case a-f are not read as hexadecimal digits; convert with tr a-f A-F");
  }
  // Pairs are made of consecutive digits, so an odd count ending in a digit leaves it alone.
  if (any_ && IsDigit(static_cast<unsigned char>(last_)) && oddDigits_) {
    notes.push_back(std::string("the last digit ") + last_ +
                    " has no second digit to make a pair and was dropped");
  }
  return notes;
}

}  // namespace vantrel::cli
