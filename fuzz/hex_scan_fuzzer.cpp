// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The hexadecimal scan and rendering on arbitrary text: the scan in pieces agrees with the whole
// scan and with the step-by-step reference, and every rendering scans back to what it renders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/spaced_hex.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/hex_scan_reference.h"

namespace {

using vantrel::ScannedHex;

bool Same(const ScannedHex& a, const ScannedHex& b) {
  return a.decoded == b.decoded && a.badPairs == b.badPairs;
}

void CheckScan(const vantrel::fuzz::ChunkedText& input) {
  const ScannedHex whole = vantrel::ScanHexPairs(input.text);
  FUZZ_CHECK(Same(whole, vantrel::testing::ReferenceScanHexPairs(input.text)));

  ScannedHex streamed;
  vantrel::HexPairScanner scanner;
  for (std::string_view piece : input.pieces) scanner.Feed(piece, streamed.decoded);
  scanner.Finish(streamed.decoded, streamed.badPairs);
  FUZZ_CHECK(Same(streamed, whole));
}

void CheckRendering(const vantrel::fuzz::ChunkedText& input) {
  const std::string hex = vantrel::SpacedHex(input.text);
  FUZZ_CHECK(hex.size() == 3 * input.text.size());
  for (std::size_t n = 2; n < hex.size(); n += 3) FUZZ_CHECK(hex[n] == ' ');

  std::string appended;
  for (std::string_view piece : input.pieces) vantrel::SpacedHex(piece, appended);
  FUZZ_CHECK(appended == hex);

  const ScannedHex back = vantrel::ScanHexPairs(hex);
  FUZZ_CHECK(back.decoded == input.text);
  FUZZ_CHECK(back.badPairs.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = vantrel::fuzz::SplitChunked({reinterpret_cast<const char*>(data), size});
  CheckScan(input);
  CheckRendering(input);
  return 0;
}
