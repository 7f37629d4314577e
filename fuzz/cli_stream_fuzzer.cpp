// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The command line's stream processor on arbitrary bytes, in text and raw mode, fed in the fuzzer's
// own pieces: the pieces give what one piece gives, and the result is what the core's whole-text
// commands give for the same codes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ciphers/charset/windows1252.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rc4/rc4_key.h"
#include "ciphers/rot13/rot13.h"
#include "cli/transcoder.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"

namespace {

using vantrel::BadHexPair;
using vantrel::cli::Command;

constexpr Command kCommands[] = {Command::kEncipher, Command::kDecipher, Command::kRot13,
                                 Command::kRC4Encipher, Command::kRC4Decipher};

struct Outcome {
  std::string out;
  bool failed = false;
  std::vector<BadHexPair> badPairs;
};

Outcome Stream(vantrel::cli::Transcoder& transcoder, const std::vector<std::string_view>& pieces) {
  Outcome outcome;
  for (std::string_view piece : pieces) {
    if (transcoder.Feed(piece, outcome.out)) {
      outcome.failed = true;
      return outcome;
    }
  }
  outcome.failed = transcoder.Finish(outcome.out, outcome.badPairs).has_value();
  return outcome;
}

// What the core gives for the whole text's codes; nothing where the command refuses them.
std::optional<Outcome> Expected(Command command, const std::string& codes, std::string_view key) {
  Outcome expected;
  switch (command) {
    case Command::kEncipher:
      expected.out = *vantrel::Encipher(codes, key);
      break;
    case Command::kDecipher:
      expected.out = *vantrel::Decipher(codes, key);
      break;
    case Command::kRot13:
      expected.out = vantrel::ROT13(codes);
      break;
    case Command::kRC4Encipher:
      expected.out = *vantrel::RC4Encipher(codes, key);
      break;
    case Command::kRC4Decipher: {
      vantrel::RC4Deciphered deciphered = vantrel::RC4Decipher(codes, key);
      expected.out = *deciphered.output;
      expected.badPairs = std::move(deciphered.badPairs);
      break;
    }
    case Command::kAlphabet:  // not streams
    case Command::kSolveKeyword:
    case Command::kSolveRC4:
      return std::nullopt;
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::fuzz::FuzzInput input(data, size);
  const Command command = kCommands[input.TakeByte() % std::size(kCommands)];
  const bool raw = input.TakeByte() & 1;
  const std::string key(input.Take(input.TakeByte() % 16));
  const auto text = vantrel::fuzz::SplitChunked(input.Rest());

  auto made = vantrel::cli::MakeTranscoder(command, key, raw);
  if (std::holds_alternative<vantrel::cli::KeywordTooShort>(made)) {
    const bool letterCipher = command == Command::kEncipher || command == Command::kDecipher;
    FUZZ_CHECK(command != Command::kRot13);
    FUZZ_CHECK(letterCipher ? !vantrel::MakeKeywordAlphabet(key) : !vantrel::PickRC4Key(key));
    return 0;
  }
  const Outcome streamed = Stream(*std::get<0>(made), text.pieces);
  auto again = vantrel::cli::MakeTranscoder(command, key, raw);
  const Outcome whole = Stream(*std::get<0>(again), {text.text});
  FUZZ_CHECK(streamed.failed == whole.failed);
  FUZZ_CHECK(streamed.badPairs == whole.badPairs);
  // A failure stops the output at the same character however the input was cut.
  FUZZ_CHECK(streamed.out == whole.out);
  if (whole.failed) {
    // Raw mode takes any byte; text mode refuses only what is no UTF-8, or for RC4 Encipher what
    // the character set cannot hold.
    FUZZ_CHECK(!raw);
    const auto codes = vantrel::charset::FromUtf8(text.text);
    FUZZ_CHECK(!codes || (command == Command::kRC4Encipher && !codes->outside.empty()));
    return 0;
  }

  std::string codes(text.text);
  if (!raw) {
    const auto encoded = vantrel::charset::FromUtf8(text.text);
    FUZZ_CHECK(encoded);
    // ROT13 passes what the set cannot hold through unchanged, so only its other texts compare.
    if (command == Command::kRot13 && !encoded->outside.empty()) return 0;
    codes = encoded->codes;
  }
  const auto expected = Expected(command, codes, key);
  FUZZ_CHECK(expected);
  FUZZ_CHECK(whole.badPairs == expected->badPairs);
  FUZZ_CHECK(whole.out == (raw ? expected->out : vantrel::charset::ToUtf8(expected->out)));
  return 0;
}
