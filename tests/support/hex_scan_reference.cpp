// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/support/hex_scan_reference.h"

#include <string>

namespace vantrel::testing {
namespace {

bool IsSeparator(unsigned char c) { return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')); }

// The value of one character of a pair: a lower-case digit counts here, since only the last
// character of the text can bring one.
int DigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

ScannedHex ReferenceScanHexPairs(std::string_view text) {
  const long length = static_cast<long>(text.size());
  auto at = [&](long i) { return static_cast<unsigned char>(text[i - 1]); };
  ScannedHex result;
  long i = 1;
  while (i < length) {
    unsigned char j = at(i);
    while (i < length && IsSeparator(j)) j = at(++i);
    std::string pair(1, static_cast<char>(at(i)));
    ++i;
    if (i <= length) j = at(i);
    while (i < length && IsSeparator(j)) j = at(++i);
    if (i <= length) pair += static_cast<char>(at(i));
    ++i;
    if (pair.size() != 2) continue;  // a first digit at the very end has no second
    const int high = DigitValue(static_cast<unsigned char>(pair[0]));
    const int low = DigitValue(static_cast<unsigned char>(pair[1]));
    if (high < 0 || low < 0) {
      result.badPairs.push_back({pair});
      result.decoded += '\0';
    } else {
      result.decoded += static_cast<char>(high * 16 + low);
    }
  }
  return result;
}

}  // namespace vantrel::testing
