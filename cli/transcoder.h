// One command over a stream: the bytes of standard input turned into the bytes of standard output
// a piece at a time, in memory bounded by the piece size whatever the length of the stream.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ciphers/hex/hex_to_dec.h"
#include "cli/failure.h"
#include "cli/options.h"

namespace vantrel::cli {

class Transcoder {
 public:
  virtual ~Transcoder() = default;

  // Appends the output for one more piece. A failure ends the stream; what earlier calls appended
  // is still the output of the input before the failing character.
  virtual std::optional<Failure> Feed(std::string_view in, std::string& out) = 0;

  // After the last piece: what only the end of the input decides. Bad hexadecimal pairs are
  // reported, in order, but are no failure.
  virtual std::optional<Failure> Finish(std::string& out, std::vector<BadHexPair>& badPairs) = 0;
};

struct KeywordTooShort {};

// Without --raw the input is UTF-8 text, taken as windows-1252 codes the way the window takes its
// boxes' text, and the output is UTF-8 again. `keywordCodes` is unused by rot13. Not for alphabet.
std::variant<std::unique_ptr<Transcoder>, KeywordTooShort> MakeTranscoder(
    Command command, std::string_view keywordCodes, bool raw);

// A character outside windows-1252 named for people: the character and its U+ number.
std::string Describe(char32_t character);

// The failures of text input, shared with the check of a whole file (encodable_check.h).
Failure NotUtf8(std::uint64_t offset);
Failure NotEncodable(std::string_view named, std::string_view consequence);

}  // namespace vantrel::cli
