// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The tolerant reading of spaced-hexadecimal text: the next two digits (0-9, A-F) make a pair,
// whatever stands before or between them, and each pair gives one code. The last character of the
// text is the exception: it is taken as the second character of a pair whatever it is, so a
// lower-case digit is accepted there and anything else is a bad pair that decodes to code 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ciphers/hex/hex_number.h"

namespace vantrel {

// The scan over a text in pieces. Only the end of the text decides what a pending first digit
// becomes, so Finish must follow the last piece.
class HexPairScanner {
 public:
  void Feed(std::string_view text, std::string& out);
  void Finish(std::string& out, std::vector<BadHexPair>& badPairs);

 private:
  bool haveFirst_ = false;  // a first digit is waiting for its second
  char first_ = 0;
  bool skipped_ = false;  // separators have followed the first digit
  char lastSkipped_ = 0;  // the latest of them: the second character if the text ends here
};

struct ScannedHex {
  std::string decoded;
  std::vector<BadHexPair> badPairs;  // in the order the text holds them
};

ScannedHex ScanHexPairs(std::string_view text);

}  // namespace vantrel
