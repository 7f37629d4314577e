// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The character set on arbitrary bytes: every string of codes survives UTF-16 and UTF-8 and back,
// and arbitrary bytes read as UTF-8 or UTF-16 decode as an independent reading says, whole and in
// the fuzzer's pieces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ciphers/charset/utf8_stream.h"
#include "ciphers/charset/windows1252.h"
#include "ciphers/rot13/rot13.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/unicode_reference.h"

namespace {

namespace charset = vantrel::charset;
using vantrel::fuzz::ChunkedText;
using vantrel::testing::ReferenceUtf8;

// The code of each character of the set, from the set's own table read backwards.
class Codes {
 public:
  Codes() {
    for (unsigned code = 0; code < 256; ++code) {
      codeOf_[charset::CharOf(static_cast<unsigned char>(code))] = static_cast<unsigned char>(code);
    }
    FUZZ_CHECK(codeOf_.size() == 256);  // one-to-one, or some code could not come back
  }
  const unsigned char* Find(char32_t c) const {
    const auto it = codeOf_.find(c);
    return it == codeOf_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<char32_t, unsigned char> codeOf_;
};

const Codes& TheCodes() {
  static const Codes codes;
  return codes;
}

// What decoding the characters must give: their codes, with kReplacement for each character
// outside the set, and the outside characters once each, first appearance first.
charset::Encoded Expected(const std::vector<char32_t>& chars) {
  charset::Encoded expected;
  std::unordered_set<char32_t> seen;
  for (char32_t c : chars) {
    if (const unsigned char* code = TheCodes().Find(c)) {
      expected.codes += static_cast<char>(*code);
    } else {
      expected.codes += charset::kReplacement;
      if (seen.insert(c).second) expected.outside.push_back(c);
    }
  }
  return expected;
}

void CheckCodesRoundTrip(const ChunkedText& input) {
  const std::string_view codes = input.text;

  const std::u16string utf16 = charset::ToUtf16(codes);
  FUZZ_CHECK(utf16.size() == codes.size());
  const charset::Encoded back16 = charset::FromUtf16(utf16);
  FUZZ_CHECK(back16.codes == codes);
  FUZZ_CHECK(back16.outside.empty());

  const std::string utf8 = charset::ToUtf8(codes);
  const ReferenceUtf8 read = vantrel::testing::ReferenceDecodeUtf8(utf8);
  FUZZ_CHECK(!read.badAt);
  FUZZ_CHECK(read.chars.size() == codes.size());
  for (std::size_t n = 0; n < codes.size(); ++n) {
    FUZZ_CHECK(read.chars[n] == charset::CharOf(static_cast<unsigned char>(codes[n])));
  }
  const auto back8 = charset::FromUtf8(utf8);
  FUZZ_CHECK(back8 && back8->codes == codes && back8->outside.empty());

  std::string appended;
  for (std::string_view piece : input.pieces) charset::ToUtf8(piece, appended);
  FUZZ_CHECK(appended == utf8);
}

// The decoder fed the fuzzer's pieces; stops feeding once it reports a stop, as a caller would.
struct Streamed {
  charset::Utf8Status status = charset::Utf8Status::kOk;
  std::string codes;
  std::vector<char32_t> outside;
  std::uint64_t stopOffset = 0;
  char32_t stopped = 0;
};

Streamed Stream(const ChunkedText& input, charset::Outside policy) {
  Streamed result;
  charset::Utf8Decoder decoder(policy);
  for (std::string_view piece : input.pieces) {
    result.status = decoder.Feed(piece, result.codes, &result.outside);
    if (result.status != charset::Utf8Status::kOk) break;
  }
  if (result.status == charset::Utf8Status::kOk) result.status = decoder.Finish();
  result.stopOffset = decoder.StopOffset();
  result.stopped = decoder.Stopped();
  return result;
}

void CheckUtf8(const ChunkedText& input) {
  const ReferenceUtf8 read = vantrel::testing::ReferenceDecodeUtf8(input.text);
  const charset::Encoded expected = Expected(read.chars);

  const auto whole = charset::FromUtf8(input.text);
  FUZZ_CHECK(whole.has_value() == !read.badAt);
  if (whole) {
    FUZZ_CHECK(whole->codes == expected.codes);
    FUZZ_CHECK(whole->outside == expected.outside);
  }

  // Replacing: every complete character before the stop is written.
  const Streamed replaced = Stream(input, charset::Outside::kReplace);
  FUZZ_CHECK(replaced.codes == expected.codes);
  FUZZ_CHECK(replaced.outside == expected.outside);
  if (read.badAt) {
    FUZZ_CHECK(replaced.status == charset::Utf8Status::kInvalid);
    FUZZ_CHECK(replaced.stopOffset == *read.badAt);
  } else {
    FUZZ_CHECK(replaced.status == charset::Utf8Status::kOk);
  }

  // Stopping: the first character outside the set ends the stream, if nothing ill-formed did.
  const Streamed stopped = Stream(input, charset::Outside::kStop);
  std::size_t first = 0;
  while (first < read.chars.size() && TheCodes().Find(read.chars[first])) ++first;
  FUZZ_CHECK(stopped.codes == expected.codes.substr(0, first));
  FUZZ_CHECK(stopped.outside.empty());
  if (first < read.chars.size()) {
    FUZZ_CHECK(stopped.status == charset::Utf8Status::kOutside);
    FUZZ_CHECK(stopped.stopOffset == read.offsets[first]);
    FUZZ_CHECK(stopped.stopped == read.chars[first]);
  } else {
    FUZZ_CHECK(stopped.status == replaced.status);
    FUZZ_CHECK(stopped.stopOffset == replaced.stopOffset);
  }

  // Mapping: each character of the set through the table, every other one passed through.
  const unsigned char(&table)[256] = vantrel::Rot13Table();
  std::vector<char32_t> mappedChars;
  for (char32_t c : read.chars) {
    const unsigned char* code = TheCodes().Find(c);
    mappedChars.push_back(code ? charset::CharOf(table[*code]) : c);
  }
  std::string mapped;
  charset::Utf8Mapper mapper(table);
  charset::Utf8Status status = charset::Utf8Status::kOk;
  for (std::string_view piece : input.pieces) {
    status = mapper.Feed(piece, mapped);
    if (status != charset::Utf8Status::kOk) break;
  }
  if (status == charset::Utf8Status::kOk) status = mapper.Finish();
  FUZZ_CHECK(status == replaced.status);
  FUZZ_CHECK(mapped == vantrel::testing::ReferenceEncodeUtf8(mappedChars));
  if (read.badAt) FUZZ_CHECK(mapper.StopOffset() == *read.badAt);
}

// The bytes taken two at a time as UTF-16 units, lone surrogates and all, as a text box may hold.
void CheckUtf16(const ChunkedText& input) {
  std::u16string units(input.text.size() / 2, u'\0');
  for (std::size_t n = 0; n < units.size(); ++n) {
    units[n] = static_cast<char16_t>(static_cast<unsigned char>(input.text[2 * n]) |
                                     static_cast<unsigned char>(input.text[2 * n + 1]) << 8);
  }
  const charset::Encoded encoded = charset::FromUtf16(units);
  const charset::Encoded expected = Expected(vantrel::testing::ReferenceDecodeUtf16(units));
  FUZZ_CHECK(encoded.codes == expected.codes);
  FUZZ_CHECK(encoded.outside == expected.outside);

  const unsigned char(&table)[256] = vantrel::Rot13Table();
  std::u16string mapped(units);
  for (char16_t& unit : mapped) {
    // A surrogate has no code, so it passes through like any character outside the set.
    if (const unsigned char* code = TheCodes().Find(unit)) {
      unit = static_cast<char16_t>(charset::CharOf(table[*code]));
    }
  }
  FUZZ_CHECK(charset::MapUtf16(units, table) == mapped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = vantrel::fuzz::SplitChunked({reinterpret_cast<const char*>(data), size});
  CheckCodesRoundTrip(input);
  CheckUtf8(input);
  CheckUtf16(input);
  return 0;
}
