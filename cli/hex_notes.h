// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Remarks on a spaced-hexadecimal text that decodes without error but perhaps not as meant: a
// lower-case a-f next to digits (the reader takes it for a separator: the text probably came from
// xxd -p or the like), and a lone last digit, which forms no pair and is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::cli {

class HexNotes {
 public:
  // The text a piece at a time: bytes in raw mode, UTF-8 otherwise (whose digits, letters and
  // their neighbours are the same bytes as the codes).
  void Feed(std::string_view text);

  // The notes, each at most once, after the last piece.
  std::vector<std::string> Finish() const;

 private:
  char last_ = 0;
  bool any_ = false;
  bool lowerNextToDigit_ = false;
  bool pendingLower_ = false;  // the last byte is a lower-case letter after a digit
  bool oddDigits_ = false;
};

}  // namespace vantrel::cli
