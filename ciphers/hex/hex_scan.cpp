// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/hex/hex_scan.h"

#include "ciphers/large_buffer.h"

#include <algorithm>

namespace vantrel {
namespace {

struct DigitValues {
  signed char value[256];
  DigitValues() {
    for (int c = 0; c < 256; ++c) value[c] = -1;
    for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) value[c] = static_cast<signed char>(c - 'A' + 10);
  }
};

// Upper-case digits only: inside the text every other character, "a"-"f" included, separates.
const DigitValues kDigits;

struct PairState {
  bool haveFirst;  // a first digit is waiting for its second
  char first;
};

// Decodes the pairs of one block to dst onwards; returns the end of what it wrote.
char* ScanBlock(const unsigned char* p, std::size_t size, PairState& state, char* dst) {
  const signed char* value = kDigits.value;
  // Locals, not `state`: every byte stored through dst might alias it.
  bool haveFirst = state.haveFirst;
  char first = state.first;
  std::size_t n = 0;
  while (n < size) {
    // The form SpacedHex writes, two digits and a separator, taken three characters at a time.
    if (!haveFirst) {
      while (n + 3 <= size) {
        const int high = value[p[n]];
        const int low = value[p[n + 1]];
        if ((high | low) < 0 || value[p[n + 2]] >= 0) break;
        *dst++ = static_cast<char>(high << 4 | low);
        n += 3;
      }
      if (n == size) break;
    }
    const int v = value[p[n++]];
    if (v < 0) continue;
    if (!haveFirst) {
      haveFirst = true;
      first = static_cast<char>(v);
    } else {
      *dst++ = static_cast<char>(first << 4 | v);
      haveFirst = false;
    }
  }
  state = {haveFirst, first};
  return dst;
}

}  // namespace

void HexPairScanner::Feed(std::string_view text, std::string& out) {
  // In blocks, so that room for the densest text (a pair per two characters) is made, and
  // filled with zeros, only a block ahead of the output. The room reserved is enough for the form
  // SpacedHex writes, three characters a pair; denser text makes it grow.
  constexpr std::size_t kBlock = 3 << 14;
  ReserveFor(out, text.size() / 3 + kBlock / 2 + 1);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  PairState state{haveFirst_, first_};
  for (std::size_t n = 0; n < text.size(); n += kBlock) {
    const std::size_t size = std::min(kBlock, text.size() - n);
    const std::size_t start = out.size();
    out.resize(start + size / 2 + 1);
    char* end = ScanBlock(p + n, size, state, out.data() + start);
    out.resize(end - out.data());
  }
  // A pending first digit pairs, should the text end here, with the last character after it.
  if (state.haveFirst && !text.empty()) {
    const char last = text.back();
    skipped_ = kDigits.value[static_cast<unsigned char>(last)] < 0;
    if (skipped_) lastSkipped_ = last;
  }
  haveFirst_ = state.haveFirst;
  first_ = state.first;
}

void HexPairScanner::Finish(std::string& out, std::vector<BadHexPair>& badPairs) {
  // A first digit that ends the text is dropped; one followed only by separators pairs with the
  // last of them.
  if (haveFirst_ && skipped_) {
    constexpr char kDigitChars[] = "0123456789ABCDEF";
    const HexNumber number = ReadHexNumber(std::string{kDigitChars[int(first_)], lastSkipped_});
    if (number.value) {
      out += static_cast<char>(*number.value);
    } else {
      badPairs.push_back({number.digits});
      out += '\0';
    }
  }
  *this = HexPairScanner{};
}

ScannedHex ScanHexPairs(std::string_view text) {
  ScannedHex result;
  HexPairScanner scanner;
  scanner.Feed(text, result.decoded);
  scanner.Finish(result.decoded, result.badPairs);
  return result;
}

}  // namespace vantrel
