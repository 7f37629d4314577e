// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/rc4/rc4_commands.h"

#include "ciphers/command/command_stream.h"

namespace vantrel {

// The whole-text forms of the command model's two RC4 streams, which hold the order rules.

std::optional<std::string> RC4Encipher(std::string_view text, std::string_view keywordText) {
  return RunCommand(Command::kRC4Encipher, text, keywordText).output;
}

RC4Deciphered RC4Decipher(std::string_view hexText, std::string_view keywordText) {
  CommandResult result = RunCommand(Command::kRC4Decipher, hexText, keywordText);
  return {std::move(result.ending.badPairs), std::move(result.output)};
}

}  // namespace vantrel
