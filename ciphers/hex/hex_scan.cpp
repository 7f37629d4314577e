#include "ciphers/hex/hex_scan.h"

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

}  // namespace

void HexPairScanner::Feed(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size() / 2 + 1);
  char* dst = out.data() + start;
  bool haveFirst = haveFirst_;
  char first = first_;
  for (std::size_t n = 0; n < text.size(); ++n) {
    const char c = text[n];
    const int value = kDigits.value[static_cast<unsigned char>(c)];
    if (value < 0) continue;
    if (!haveFirst) {
      haveFirst = true;
      first = static_cast<char>(value);
    } else {
      *dst++ = static_cast<char>(first << 4 | value);
      haveFirst = false;
    }
  }
  // A pending first digit pairs, should the text end here, with the last character after it.
  if (haveFirst && !text.empty()) {
    const char last = text.back();
    skipped_ = kDigits.value[static_cast<unsigned char>(last)] < 0;
    if (skipped_) lastSkipped_ = last;
  }
  haveFirst_ = haveFirst;
  first_ = first;
  out.resize(dst - out.data());
}

void HexPairScanner::Finish(std::string& out, std::vector<BadHexPair>& badPairs) {
  // A first digit that ends the text is dropped; one followed only by separators pairs with the
  // last of them.
  if (haveFirst_ && skipped_) {
    constexpr char kDigitChars[] = "0123456789ABCDEF";
    const HexNumber number = HexToDec(std::string{kDigitChars[int(first_)], lastSkipped_});
    if (number.value) {
      out += static_cast<char>(*number.value);
    } else {
      badPairs.push_back({number.hexNum});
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
