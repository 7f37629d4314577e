// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The five commands that both front ends offer, with what each needs from the keyword text and
// from the text it runs on.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vantrel {

enum class Command { kEncipher, kDecipher, kRot13, kRC4Encipher, kRC4Decipher };

// Which characters of the keyword text make the key.
enum class KeywordRule {
  kNone,             // the command takes no keyword
  kDistinctLetters,  // the first five or six distinct letters A-Z once upper-cased (Setup)
  kRC4Key,           // the first five ASCII letters or digits, case and repetitions kept
};

// What a front end does with a character of its text that the character set has no code for.
enum class OutsideCharacter {
  kStandIn,      // replace it with the stand-in: the command drops it or reads it as a separator
  kPassThrough,  // keep it: the command maps each code on its own (CommandStream::CodeMap)
  kRefuse,       // refuse the text: the stand-in would be enciphered and never come back
};

struct CommandInfo {
  Command command;
  std::string_view name;  // the command line's spelling
  KeywordRule keyword;
  OutsideCharacter outside;
  bool writesAscii;  // capitals, blanks or hexadecimal digits: the same bytes in any encoding
};

inline constexpr std::array<CommandInfo, 5> kCommands{{
    {Command::kEncipher, "encipher", KeywordRule::kDistinctLetters, OutsideCharacter::kStandIn,
     true},
    {Command::kDecipher, "decipher", KeywordRule::kDistinctLetters, OutsideCharacter::kStandIn,
     true},
    {Command::kRot13, "rot13", KeywordRule::kNone, OutsideCharacter::kPassThrough, false},
    {Command::kRC4Encipher, "rc4-encipher", KeywordRule::kRC4Key, OutsideCharacter::kRefuse, true},
    {Command::kRC4Decipher, "rc4-decipher", KeywordRule::kRC4Key, OutsideCharacter::kStandIn,
     false},
}};

constexpr bool ListedInOrder() {
  for (std::size_t n = 0; n < kCommands.size(); ++n) {
    if (static_cast<std::size_t>(kCommands[n].command) != n) return false;
  }
  return true;
}
static_assert(ListedInOrder(), "InfoOf indexes kCommands by the command's value");

constexpr const CommandInfo& InfoOf(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}

constexpr std::optional<Command> CommandNamed(std::string_view name) {
  for (const CommandInfo& info : kCommands) {
    if (info.name == name) return info.command;
  }
  return std::nullopt;
}

}  // namespace vantrel
