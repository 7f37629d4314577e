// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// One command over a stream: the bytes of standard input turned into the bytes of standard output
// a piece at a time, in memory bounded by the piece size whatever the length of the stream. The
// command is the core's (command_stream.h); what is added here is the command line's own: UTF-8
// or raw bytes in and out, and the failures of text input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ciphers/charset/utf8_stream.h"
#include "ciphers/command/command_stream.h"
#include "ciphers/hex/hex_number.h"
#include "cli/failure.h"
#include "cli/options.h"

namespace vantrel::cli {

// The input as codes: the bytes themselves with --raw, else their UTF-8 decoding.
class CodesIn {
 public:
  CodesIn(bool raw, charset::Outside policy) : raw_(raw), decoder_(policy) {}

  // The codes of the piece as far as they go, valid until the next call; Problem() then says why
  // they stop short.
  std::string_view Decode(std::string_view in);
  std::optional<Failure> Problem() const;
  std::optional<Failure> Finish();

 private:
  bool raw_;
  charset::Utf8Decoder decoder_;
  charset::Utf8Status status_ = charset::Utf8Status::kOk;
  std::string codes_;
};

class Transcoder {
 public:
  Transcoder(std::unique_ptr<CommandStream> stream, const vantrel::CommandInfo& info, bool raw);

  // Appends the output for one more piece. A failure ends the stream; what earlier calls appended
  // is still the output of the input before the failing character.
  std::optional<Failure> Feed(std::string_view in, std::string& out);

  // After the last piece: what only the end of the input decides. Bad hexadecimal pairs are
  // reported, in order, but are no failure.
  std::optional<Failure> Finish(std::string& out, std::vector<BadHexPair>& badPairs);

 private:
  // Where the stream writes: straight to the output when its codes are the output's bytes.
  std::string& Target(std::string& out);
  void Put(std::string& out);

  std::unique_ptr<CommandStream> stream_;
  bool direct_;  // raw, or a command that writes ASCII only
  CodesIn in_;
  std::optional<charset::Utf8Mapper> mapper_;  // text mode for a command that maps each code
  std::string codes_;
};

struct KeywordTooShort {};

// Without --raw the input is UTF-8 text, taken as windows-1252 codes the way the window takes its
// boxes' text, and the output is UTF-8 again. `keywordCodes` is unused by rot13. Not for alphabet.
std::variant<std::unique_ptr<Transcoder>, KeywordTooShort> MakeTranscoder(
    Command command, std::string_view keywordCodes, bool raw);

// The failures of text input, shared with the check of a whole file (encodable_check.h).
Failure NotUtf8(std::uint64_t offset);
// A text RC4 Encipher refuses: `named` says which characters, `consequence` what was written.
Failure NotEncodable(std::string_view named, std::string_view consequence);

}  // namespace vantrel::cli
